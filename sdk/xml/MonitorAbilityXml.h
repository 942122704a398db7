#pragma once

// Monitor abilities, resolutions, parameters and types, mosaic, memory and MCU information, and play
// exceptions.

#include "domain/TableMapperClass.h"

class MCUSelfCheckParam;
class McuInfo;
class MemStatistic;
class MonitorAbility;
class MonitorParam;
class MonitorResolution;
class MonitorType;
class MosaicParam;
class PlayException;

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

class MonitorTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorType)
};

class MosaicParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MosaicParam)
};

class MemStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(MemStatistic)
};

class McuInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(McuInfo)
};

class PlayExceptionXml : public IDomainXml
{
    VM_TABLE_MAPPER(PlayException)
};

class MCUSelfCheckParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MCUSelfCheckParam)
};
