#pragma once

// Mappers of people counting: the query condition (64-bit times as their low 32 bits, fixed
// texts) and the query result (its item list required), strict readers and writers without
// the base part.

#include "domain/TableMapper.h"
#include "domain/records/TamperCountingRecords.h"

class HCNTQueryConditionXml : public IDomainXml
{
    VM_TABLE_MAPPER(HCNTQueryCondition)
};

class HCNTQueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(HCNTQueryResult)
};
