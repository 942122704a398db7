#pragma once

// Query conditions and paging, record queries and their time segments.

#include "domain/TableMapperClass.h"

class QueryInfo;
class QueryResult;
class RecordQueryCondition;
class RecordQueryInfo;
class RecordQueryResult;
class RecordTimeSegment;

class QueryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(QueryInfo)
};

class QueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(QueryResult)
};

class RecordQueryConditionXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordQueryCondition)
};

class RecordQueryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordQueryInfo)
};

class RecordQueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordQueryResult)
};

class RecordTimeSegmentXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordTimeSegment)
};
