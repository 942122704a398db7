#pragma once

// Thermal imaging records: abilities, imager set-up, measurement areas, results and alarm linkage.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class ThermalAbility : public DomainRecord<6400>
{
    VM_RECORD(ThermalAbility)
    VM_FIELD(bool, IsThermal)
    VM_FIELD(int32_t, SensorResolutionWidth)
    VM_FIELD(int32_t, SensorResolutionHeight)
    VM_FIELD(int32_t, MaxMeasureAreaNum)
    VM_FIELD(int32_t, MaxPointMeasureAreaNum)
    VM_FIELD(int32_t, MaxLineMeasureAreaNum)
    VM_FIELD(int32_t, SupportPolygonType)
    VM_FIELD(int32_t, MaxPolygonMeasureAreaNum)
    VM_FIELD(int32_t, MaxShieldMeasureAreaNum)
};

class ThermalImagerConfigureParam : public DomainRecord<6402>
{
    VM_RECORD(ThermalImagerConfigureParam)
    VM_FIELD(bool, IsOpenTemperatureMeasure)
    VM_FIELD(int32_t, TemperatureDetectionMode)
    VM_FIELD(float, Physicsinfo)
    VM_FIELD(int32_t, DisplayMode, 1)
    VM_FIELD(int32_t, TemperatureUnit)
    VM_FIELD(float, EnvironmentTemperature, 25.0f)
    VM_FIELD(float, CavityTemoperature)
};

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

// What a camera's temperature alarm triggers and when it is armed. Setting AlarmOutActionList
// also appends a linkage entry for each enabled output action that has none; nothing is ever
// removed from AlarmLinkageParamList (a disabled output keeps its entry and is sent back: the
// XML reader relies on reading the linkage list first and setting the actions through this).
class TemperatureAlarmDeployment : public DomainRecord<6406>
{
public:
    TemperatureAlarmDeployment() = default;
    // Copies the linkage list first, then sets the action list through its setter.
    TemperatureAlarmDeployment(const TemperatureAlarmDeployment &other);
    TemperatureAlarmDeployment &operator=(const TemperatureAlarmDeployment &other);
    ~TemperatureAlarmDeployment() override;

    VM_VALUE(ScheduleTimeParam, ScheduleTimeParam)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    const RecordList<AlarmOutAction> &getAlarmOutActionList() const { return m_AlarmOutActionList; }
    RecordList<AlarmOutAction> &getAlarmOutActionList() { return m_AlarmOutActionList; }
    void setAlarmOutActionList(const RecordList<AlarmOutAction> &value);
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)

private:
    RecordList<AlarmOutAction> m_AlarmOutActionList;
};

// A recorder's temperature alarm source with what it triggers; the same AlarmOutActionList rule
// as TemperatureAlarmDeployment. Its kind stays as AlarmSourceParam sets it.
class NVRThermalAlarmLinkage : public DomainRecord<6460, AlarmSourceParam>
{
public:
    NVRThermalAlarmLinkage() = default;
    NVRThermalAlarmLinkage(const NVRThermalAlarmLinkage &other);
    NVRThermalAlarmLinkage &operator=(const NVRThermalAlarmLinkage &other);
    ~NVRThermalAlarmLinkage() override;

    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    const RecordList<AlarmOutAction> &getAlarmOutActionList() const { return m_AlarmOutActionList; }
    RecordList<AlarmOutAction> &getAlarmOutActionList() { return m_AlarmOutActionList; }
    void setAlarmOutActionList(const RecordList<AlarmOutAction> &value);
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)

private:
    RecordList<AlarmOutAction> m_AlarmOutActionList;
};
