#pragma once

// The temperature check of a pan-tilt unit.

#include "domain/TableMapper.h"
#include "domain/records/DeviceChannelRecords.h"

class TemperatureCheckParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TemperatureCheckParam)
};
