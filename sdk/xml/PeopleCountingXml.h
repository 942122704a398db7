#pragma once

// Mappers of people counting: the query condition (64-bit times as their low 32 bits, fixed
// texts) and the query result (its item list required), strict readers and writers without
// the base part.

#include "domain/TableMapperClass.h"

class HCNTParam;
class HCNTQueryCondition;
class HCNTQueryResult;

class HCNTQueryConditionXml : public IDomainXml
{
    VM_TABLE_MAPPER(HCNTQueryCondition)
};

class HCNTQueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(HCNTQueryResult)
};

// The event part as the child "IntelligentEvent" (written first, read after the attributes),
// three strict attributes and the required counting line list.
class HCNTParamXml : public IDomainXml
{
    VM_HAND_MAPPER(HCNTParam)
};
