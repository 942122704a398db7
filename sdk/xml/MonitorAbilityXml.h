#pragma once

// Monitor abilities, resolutions and parameters (monitor types, memory and MCU information:
// McuInfoXml.h; mosaic settings and play exceptions: MosaicParamXml.h).

#include "domain/TableMapperClass.h"

class MonitorAbility;
class MonitorParam;
class MonitorResolution;

class MonitorAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorAbility)
};

class MonitorResolutionXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorResolution)
};

class MonitorParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorParam)
};
