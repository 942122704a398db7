#include "services/SDK_InfoQuery.h"

#include "domain/records/QueryInfoRecords.h"
#include "protocol/RecordRequest.h"

namespace {
constexpr int kOpen = 43801;
constexpr int kFetch = 43803;
constexpr int kClose = 43805;
} // namespace

template <class Result, int Type> int SDK_InfoQuery<Result, Type>::open(const QueryInfo &condition, QueryResult &extent)
{
    QueryInfoType type;
    type.setType(Type);
    QueryHandle handle;
    if (const int r = PARAM_I2_O2(currentSession().get(), kOpen, condition, type, extent, handle); r != 0)
        return r;
    m_queryHandle = handle.getId();
    return 0;
}

template <class Result, int Type> int SDK_InfoQuery<Result, Type>::query(int begin, int end, Result &result)
{
    QueryHandle handle;
    handle.setId(m_queryHandle);
    QueryInfoType type;
    type.setType(Type);
    BeginIndex first;
    first.setId(begin);
    EndIndex last;
    last.setId(end);
    if (const int r = PARAM_I4_O1(currentSession().get(), kFetch, handle, type, first, last, result); r != 0)
        return r;
    m_cache = result;
    return 0;
}

template <class Result, int Type> int SDK_InfoQuery<Result, Type>::close()
{
    QueryHandle handle;
    handle.setId(m_queryHandle);
    return PARAM_I1_O0(currentSession().get(), kClose, handle);
}

template class SDK_InfoQuery<LogQueryResult, 4>;
template class SDK_InfoQuery<AlarmQueryResult, 3>;
