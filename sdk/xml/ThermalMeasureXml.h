#pragma once

// Mappers of the thermal measurement records: measurement areas with their outline (a point list
// text) and measurement settings with their area lists (points, point temperatures and area
// features: ThermalPointXml.h; area operations and their results: ThermalOperationXml.h).

#include "domain/TableMapperClass.h"

class TemperatureAreaAndAlarmParam;
class ThermalTemperatureMeasureParam;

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
