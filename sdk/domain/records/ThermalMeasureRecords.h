#pragma once

// Thermal measurement: points, measurement areas with their alarms, area operations, the
// measurement setting and the measured temperatures.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <vector>

// One point of a measurement area or result.
class ZQPointCoordinate : public DomainRecord<6408>
{
    VM_RECORD(ZQPointCoordinate)
    VM_FIELD(int32_t, PointX)
    VM_FIELD(int32_t, PointY)
};

// One measurement area and its alarm.
class TemperatureAreaAndAlarmParam : public DomainRecord<6403>
{
    VM_RECORD(TemperatureAreaAndAlarmParam)
    VM_FIELD(int32_t, AreaId)
    VM_FIXED_TEXT(34, AreaName)
    VM_FIELD(bool, AlarmEnableFlag)
    VM_FIELD(int32_t, AlarmType, 1)
    VM_FIELD(float, WarningAlarmValue, 48.0f)
    VM_FIELD(float, AlarmValue, 50.0f)
    VM_FIELD(float, Emissivity, 0.95f)
    VM_FIELD(float, TargetSpace, 5.0f)
    VM_FIELD(bool, AreaEnableFlag)
    VM_FIELD(int32_t, AreaShapeType)
    VM_VALUE_COPY(RecordList<ZQPointCoordinate>, PointCoordinateList)
};

class ThermalAreaOperationConfig : public DomainRecord<6404>
{
    VM_RECORD(ThermalAreaOperationConfig)
    VM_FIELD(int32_t, AreaOperationConfigType)
    VM_VALUE_COPY(std::vector<int32_t>, AreaIdList)
};

class ThermalTemperatureMeasureParam : public DomainRecord<6405>
{
    VM_RECORD(ThermalTemperatureMeasureParam)
    VM_FIELD(int32_t, MeasureMode)
    VM_FIELD(int32_t, PresetID)
    VM_VALUE(RecordList<TemperatureAreaAndAlarmParam>, TemperatureAreaAndAlarmParamList)
    VM_VALUE(RecordList<TemperatureAreaAndAlarmParam>, TemperatureMeasureShieldAreaParamList)
};

// The measured temperatures of one area.
class AreaFeatureTemperature : public DomainRecord<6409>
{
    VM_RECORD(AreaFeatureTemperature)
    VM_FIELD(int32_t, AreaId)
    VM_FIELD(int32_t, TemperatureUnit)
    VM_VALUE_COPY(ZQPointCoordinate, AreaMaxTemperaturePoint)
    VM_FIELD(float, AreaMaxTemperature)
    VM_VALUE_COPY(ZQPointCoordinate, AreaMinTemperaturePoint)
    VM_FIELD(float, AreaMinTemperature)
    VM_FIELD(float, AreaAveTemperature)
};

class ThermalPointTemperature : public DomainRecord<6413>
{
    VM_RECORD(ThermalPointTemperature)
    VM_FIELD(int32_t, PointX)
    VM_FIELD(int32_t, PointY)
    VM_FIELD(float, TemperatureValue)
    VM_FIELD(int32_t, TemperatureUnit)
};
