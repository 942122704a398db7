#include "services/SDK_RecordQuery.h"

#include "domain/records/QueryInfoRecords.h"
#include "protocol/RecordRequest.h"

namespace {
constexpr int kOpen = 15008;
constexpr int kFetch = 15009;
constexpr int kClose = 15031;
} // namespace

int SDK_RecordQuery::open(const QueryInfo &condition, QueryResult &extent)
{
    if (m_open)
        return -505;
    QueryHandle handle;
    if (const int r = PARAM_I1_O2(currentSession().get(), kOpen, condition, extent, handle); r != 0)
        return r;
    m_queryHandle = handle.getId();
    m_open = true;
    return 0;
}

int SDK_RecordQuery::query(int begin, int end, RecordQueryResult &result)
{
    if (!m_open)
        return -503;
    QueryHandle handle;
    handle.setId(m_queryHandle);
    BeginIndex first;
    first.setId(begin);
    EndIndex last;
    last.setId(end);
    if (const int r = PARAM_I3_O1(currentSession().get(), kFetch, handle, first, last, result); r != 0)
        return r;
    m_cache = result;
    return 0;
}

void SDK_RecordQuery::close()
{
    if (!m_open)
        return;
    QueryHandle handle;
    handle.setId(m_queryHandle);
    PARAM_I1_O0(currentSession().get(), kClose, handle);
    m_open = false;
}
