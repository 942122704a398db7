#pragma once

// Query and alarm information records: query conditions, paging, alarms and alarm query results.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryInfoRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The condition of a record, log or alarm query.
class QueryInfo : public DomainRecord<1111>
{
    VM_RECORD(QueryInfo)
    VM_FIELD(int32_t, RecordMode)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, SelectMode)
    VM_VALUE(TimeStruct, BeginTime)
    VM_VALUE(TimeStruct, EndTime)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_FIELD(int32_t, Precision)
    VM_FIELD(int32_t, RecordSegmentInterval)
};

// The paging state of a query result.
class QueryResult : public DomainRecord<1112>
{
    VM_RECORD(QueryResult)
    VM_FIELD(int32_t, BeginIndex)
    VM_FIELD(int32_t, EndIndex)
    VM_FIELD(int32_t, TotalSize)
};

class RecordMode : public DomainRecord<5099>
{
    VM_RECORD(RecordMode)
    VM_FIELD(int32_t, RecordMode)
};

// One alarm as the alarm center receives it.
class AlarmInfo : public DomainRecord<406>
{
    VM_RECORD(AlarmInfo)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, DeviceType)
    VM_FIELD(int32_t, SourceType)
    VM_FIELD(int32_t, SourceId)
    VM_TEXT(SourceName)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_FIELD(int32_t, AlarmFlag)
    VM_FIELD(int32_t, AlarmTime)
    VM_VALUE(TimeStruct, StructAlarmTime)
    VM_TEXT(Description)
};

// One entry of an alarm query result (note DeviceIP, not DeviceIp).
class AlarmInfoRecordSet : public DomainRecord<407>
{
    VM_RECORD(AlarmInfoRecordSet)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIP)
    VM_FIELD(int32_t, DeviceType)
    VM_FIELD(int32_t, SourceType)
    VM_FIELD(int32_t, SourceId)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_TEXT(Description)
    VM_VALUE(TimeStruct, AlarmBeginTime)
    VM_VALUE(TimeStruct, AlarmEndTime)
};

class AlarmQueryResult : public DomainRecord<1116>
{
    VM_RECORD(AlarmQueryResult)
    VM_VALUE(RecordList<AlarmInfoRecordSet>, AlarmInfoList)
};
