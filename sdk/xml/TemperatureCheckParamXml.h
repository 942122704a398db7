#pragma once

// The temperature check of a pan-tilt unit.

#include "domain/TableMapperClass.h"

class TemperatureCheckParam;

class TemperatureCheckParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TemperatureCheckParam)
};
