#pragma once

// Alarms as devices report them, alarm information and alarm log queries with their results.

#include "domain/TableMapperClass.h"

class AlarmInfo;
class AlarmInfoExQueryParam;
class AlarmInfoRecordSet;
class AlarmLogQueryParam;
class AlarmLogRecordSet;
class AlarmQueryInfo;
class AlarmQueryResult;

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
