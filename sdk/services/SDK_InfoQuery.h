#pragma once
// The log and alarm queries: the record query's steps with a QueryInfoType (4 log, 3 alarm)
// after the condition and after the handle, on commands 43801 (open), 43803 (fetch) and 43805
// (close), without an open flag: an open may be repeated (a success replaces the handle), a
// fetch uses whatever handle is stored (0 before the first open), and every close sends 43805.

#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "services/BaseController.h"

template <class Result, int Type> class SDK_InfoQuery : public BaseController
{
public:
    int open(const QueryInfo &condition, QueryResult &extent);
    int query(int begin, int end, Result &result);
    int close();
    const Result &cache() const { return m_cache; }

private:
    int m_queryHandle = 0;
    Result m_cache;
};

class SDK_LogInfoQuery : public SDK_InfoQuery<LogQueryResult, 4>
{
};

class SDK_AlarmInfoQuery : public SDK_InfoQuery<AlarmQueryResult, 3>
{
};

extern template class SDK_InfoQuery<LogQueryResult, 4>;
extern template class SDK_InfoQuery<AlarmQueryResult, 3>;
