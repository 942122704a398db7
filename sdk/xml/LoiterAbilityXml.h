#pragma once

// Mappers of the loiter and object rule abilities: the strict "LibId" and "enable" (written by a
// strict writer), then one capability child per setting of the rule, written and read by
// IntelligenceAnalyseAbilityXml. Capability children never fail a read or a write.

#include "domain/TableMapperClass.h"

class LoiterAbility;
class MultiLoiterAbility;
class NoParkingAbility;
class ObjLeftAbility;
class ObjMovedAbility;

// The three abilities below share one layout and one capability writer.
class ObjMovedAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(ObjMovedAbility)
};

class ObjLeftAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(ObjLeftAbility)
};

class NoParkingAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(NoParkingAbility)
};

class MultiLoiterAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(MultiLoiterAbility)
};

class LoiterAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(LoiterAbility)
};
