#pragma once

// Mappers of the thermal measurement records: points, point temperatures, area features,
// measurement areas with their outline (a point list text), measurement settings with their area
// lists, area operations and operation results (id and error code list texts).

#include "domain/TableMapperClass.h"

class AreaFeatureTemperature;
class TemperatureAreaAndAlarmParam;
class ThermalAreaOperationConfig;
class ThermalOperateResultCode;
class ThermalPointTemperature;
class ThermalTemperatureMeasureParam;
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

// Keeps absent fields; the child "TemperatureMeasureArea" carries the outline as
// "PointCoordinateList"="(x, y);(x, y)".
class TemperatureAreaAndAlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TemperatureAreaAndAlarmParam)
};

class ThermalTemperatureMeasureParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalTemperatureMeasureParam)
};

class ThermalAreaOperationConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalAreaOperationConfig)
};

class ThermalOperateResultCodeXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalOperateResultCode)
};
