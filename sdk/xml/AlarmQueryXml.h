#pragma once

// Alarms as devices report them, alarm information and alarm log queries with their results.

#include "domain/TableMapper.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/QueryAlarmRecords.h"

class AlarmInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmInfo)
};

class AlarmInfoRecordSetXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmInfoRecordSet)
};

class AlarmQueryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmQueryInfo)
};

class AlarmQueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmQueryResult)
};

class AlarmInfoExQueryParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmInfoExQueryParam)
};

class AlarmLogQueryParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmLogQueryParam)
};

class AlarmLogRecordSetXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmLogRecordSet)
};
