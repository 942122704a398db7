#pragma once

// Motion detection records (MotionDetectionRecords.h holds them all): occlusion detection, mosaic and disk
// alarm parameters.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class OcclusionDetectionParam : public DomainRecord<210>
{
    VM_RECORD(OcclusionDetectionParam)
    VM_FIELD(int32_t, Sensitivity)
    VM_VALUE(RecordList<DetectionArea>, DetectionAreaList)
};

// Occlusion detection of one camera with its schedule and actions.
class OcclusionDetectionEvent : public DomainRecord<209>
{
    VM_RECORD(OcclusionDetectionEvent)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(bool, OcclusionDetectionEnableFlag)
    VM_VALUE(::OcclusionDetectionParam, OcclusionDetectionParam)
    VM_VALUE(::ScheduleTimeParam, ScheduleTimeParam)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<AlarmPTZAction>, AlarmPTZActionList)
};

class MosaicParam : public DomainRecord<187>
{
    VM_RECORD(MosaicParam)
    VM_FIELD(int32_t, Width)
    VM_FIELD(int32_t, Height)
};

class DiskAlarmParam : public DomainRecord<123>
{
    VM_RECORD(DiskAlarmParam)
    VM_FIELD(bool, DiskFullAlarmCheckFlag)
    VM_FIELD(int32_t, MaxDiskPercent)
    VM_FIELD(int32_t, MinDiskPercent)
    VM_FIELD(bool, DiskErrorAlarmCheckFlag)
};

class DiskAlarmParamV2 : public DomainRecord<124>
{
    VM_RECORD(DiskAlarmParamV2)
    VM_FIELD(int32_t, Interval)
    VM_FIELD(int32_t, AlarmThreshold)
    VM_FIELD(bool, AlarmEnableFlag)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<AlarmPTZAction>, AlarmPTZActionList)
};
