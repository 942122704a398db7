#pragma once
// The record query: opened on the device with a condition (15008, the device's query handle
// and the extent come back), fetched by index range (15009) into a cache the object keeps,
// closed with the handle (15031). A second open is -505, a fetch before open -503.

#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "services/BaseController.h"

class SDK_RecordQuery : public BaseController
{
public:
    // The extent goes to the caller as soon as the reply holds it, even when the handle is
    // missing (-501, still closed).
    int open(const QueryInfo &condition, QueryResult &extent);
    int query(int begin, int end, RecordQueryResult &result);
    // Sends 15031 when open, whatever its result; closed afterwards.
    void close();
    const RecordQueryResult &cache() const { return m_cache; }

private:
    RecordQueryResult m_cache;
    bool m_open = false;
    int m_queryHandle = 0;
};
