#pragma once

// Monitor types, memory and MCU information and the MCU self check (mosaic settings and play
// exceptions: MosaicParamXml.h).

#include "domain/TableMapperClass.h"

class MCUSelfCheckParam;
class McuInfo;
class MemStatistic;
class MonitorType;

class MonitorTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorType)
};

class MemStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(MemStatistic)
};

class McuInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(McuInfo)
};

class MCUSelfCheckParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MCUSelfCheckParam)
};
