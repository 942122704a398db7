#pragma once

// Mappers of a PTZ unit's abilities: the full tree of nested ability records and lists, and the
// short form with its protocols. Both read silently; a missing single child keeps its record, a
// missing list child empties its list.

#include "domain/TableMapperClass.h"

class PTZAbility;
class PTZAbilityParam;

class PTZAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZAbilityParam)
};

class PTZAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZAbility)
};
