#pragma once

// Mappers of the blind abilities and their configuration. Both read silently; a missing list
// child empties its list.

#include "domain/TableMapperClass.h"

class BlindAbility;
class BlindAbilityConfigure;

class BlindAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(BlindAbility)
};

class BlindAbilityConfigureXml : public IDomainXml
{
    VM_TABLE_MAPPER(BlindAbilityConfigure)
};
