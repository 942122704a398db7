#pragma once

// Thermal imaging records: abilities, imager set-up, measurement areas, results and alarm linkage.
// The measurement records (ZQPointCoordinate, TemperatureAreaAndAlarmParam, ThermalAreaOperationConfig,
// ThermalTemperatureMeasureParam, AreaFeatureTemperature, ThermalPointTemperature) are in
// ThermalMeasureRecords.h, which this header includes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/ThermalMeasureRecords.h"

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
