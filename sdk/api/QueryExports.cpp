// The record, log and alarm query families: an Open opens the query on the device and fetches
// its whole result once (indices 1 to the reported end); Query hands out item i of that list
// without device traffic; Close closes the query on the device.

#include "api/CloseInBackground.h"
#include "api/DeviceStructConversion.h"
#include "api/LoginRecord.h"
#include "api/Morvane.h"
#include "api/PlaybackStructConversion.h"
#include "api/SDKHandleManager.h"
#include "services/SDK_InfoQuery.h"
#include "services/SDK_RecordQuery.h"

#include <memory>

namespace {
// The result list of each family.
const RecordList<RecordTimeSegment> &itemsOf(const SDK_RecordQuery &q)
{
    return q.cache().getRecordTimeSegmentList();
}
const RecordList<LogInfo> &itemsOf(const SDK_LogInfoQuery &q)
{
    return q.cache().getLogInfoList();
}
const RecordList<AlarmInfoRecordSet> &itemsOf(const SDK_AlarmInfoQuery &q)
{
    return q.cache().getAlarmInfoList();
}
int listSize(const RecordQueryResult &r)
{
    return static_cast<int>(r.getRecordTimeSegmentList().size());
}
int listSize(const LogQueryResult &r)
{
    return static_cast<int>(r.getLogInfoList().size());
}
int listSize(const AlarmQueryResult &r)
{
    return static_cast<int>(r.getAlarmInfoList().size());
}

template <class Query, class Result>
int openQuery(HandleKind kind, int loginHandle, const QueryConditionInfo &condition, int *handle, int *count)
{
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(loginHandle, HandleKind::Login, login, false); r != 0)
        return r;
    if (handle == nullptr || count == nullptr)
        return -4;
    auto query = std::make_shared<Query>();
    query->attachSession(login->sessionId());
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    manager.registerObject(value, kind, query);
    *handle = value;
    // From here on a failure leaves the handle registered; the caller closes it.
    QueryInfo info;
    structToRecord(&condition, &info);
    QueryResult extent;
    if (const int r = query->open(info, extent); r != 0)
        return r;
    Result result;
    if (const int r = query->query(1, extent.getEndIndex(), result); r != 0)
        return r;
    *count = listSize(result);
    return 0;
}

template <class Query, class Item> int readItem(HandleKind kind, int handle, int index, Item *item)
{
    std::shared_ptr<Query> query;
    if (const int r = SDKHandleManager::getInstance().find(handle, kind, query); r != 0)
        return r;
    const auto &items = itemsOf(*query);
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return -5;
    recordToStruct(&items[static_cast<size_t>(index)], item);
    return 0;
}

template <class Query> int closeQuery(HandleKind kind, int handle)
{
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<Query> query;
    if (const int r = manager.find(handle, kind, query); r != 0)
        return r;
    closeInBackground(handle, kind, query, [](Query &q) { q.close(); });
    return 0;
}
} // namespace

int SDK_RecordQuery_Open(int loginHandle, QueryConditionInfo condition, int *handle, int *count)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return openQuery<SDK_RecordQuery, RecordQueryResult>(HandleKind::RecordQuery, loginHandle, condition, handle,
                                                         count);
}

int SDK_RecordQuery_Query(int handle, int index, RecordTimeSegmentData *item)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return readItem<SDK_RecordQuery>(HandleKind::RecordQuery, handle, index, item);
}

int SDK_RecordQuery_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    return closeQuery<SDK_RecordQuery>(HandleKind::RecordQuery, handle);
}

int SDK_LogInfoQuery_Open(int loginHandle, QueryConditionInfo condition, int *handle, int *count)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return openQuery<SDK_LogInfoQuery, LogQueryResult>(HandleKind::LogInfoQuery, loginHandle, condition, handle,
                                                       count);
}

int SDK_LogInfoQuery_Query(int handle, int index, LogInfoData *item)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return readItem<SDK_LogInfoQuery>(HandleKind::LogInfoQuery, handle, index, item);
}

int SDK_LogInfoQuery_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    return closeQuery<SDK_LogInfoQuery>(HandleKind::LogInfoQuery, handle);
}

int SDK_AlarmInfoQuery_Open(int loginHandle, QueryConditionInfo condition, int *handle, int *count)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return openQuery<SDK_AlarmInfoQuery, AlarmQueryResult>(HandleKind::AlarmInfoQuery, loginHandle, condition,
                                                           handle, count);
}

int SDK_AlarmInfoQuery_Query(int handle, int index, AlarmInfoData *item)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return readItem<SDK_AlarmInfoQuery>(HandleKind::AlarmInfoQuery, handle, index, item);
}

int SDK_AlarmInfoQuery_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    return closeQuery<SDK_AlarmInfoQuery>(HandleKind::AlarmInfoQuery, handle);
}
