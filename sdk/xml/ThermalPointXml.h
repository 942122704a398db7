#pragma once

// Mappers of the thermal measurement points, point temperatures and area features.

#include "domain/TableMapperClass.h"

class AreaFeatureTemperature;
class ThermalPointTemperature;
class ZQPointCoordinate;

class ZQPointCoordinateXml : public IDomainXml
{
    VM_TABLE_MAPPER(ZQPointCoordinate)
};

class ThermalPointTemperatureXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalPointTemperature)
};

// Strict, its two point children required and read between the attributes.
class AreaFeatureTemperatureXml : public IDomainXml
{
    VM_TABLE_MAPPER(AreaFeatureTemperature)
};
