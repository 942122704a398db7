#pragma once

// The recorder's ability record: counts and flags read in the logged style, ten nested
// abilities (lists replaced by what was read, single children kept when missing or
// unreadable), the cycle buffer read after every other child. Never fails on an element.

#include "domain/TableMapperClass.h"

class NVRDeviceAbility;

class NVRDeviceAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRDeviceAbility)
};
