#pragma once

// Mappers of the abilities nested in the recorder's ability record: the cycle buffer, the monitor
// types and the PoE ports (strict readers and strict writers), and the web ability, which writes
// and reads its layout child before its two attributes.

#include "domain/TableMapperClass.h"

class CycleBufferAbility;
class MonitorTypeAbility;
class POEAbility;
class WebAbility;

class CycleBufferAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(CycleBufferAbility)
};

class MonitorTypeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorTypeAbility)
};

class POEAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(POEAbility)
};

// Writes and reads its "LayoutAbility" child before its two attributes.
class WebAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(WebAbility)
};
