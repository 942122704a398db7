#pragma once

// Motion detection, occlusion detection, region and alarm parameter records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MotionDetectionSharedRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class MotionDetectionParam : public DomainRecord<193>
{
    VM_RECORD(MotionDetectionParam)
    VM_FIELD(bool, ToUpCheckFlag)
    VM_FIELD(bool, ToDownCheckFlag)
    VM_FIELD(bool, ToLeftCheckFlag)
    VM_FIELD(bool, ToRightCheckFlag)
    VM_FIELD(bool, AreaMaskFlag)
    VM_FIELD(int32_t, CheckBlockNum)
    VM_FIELD(int32_t, Sensitivity)
    VM_FIELD(int32_t, ImageFormatId)
    VM_FIELD(int32_t, FrameInterval)
    VM_VALUE(RecordList<DetectionArea>, DetectionAreaList)
};

class MotionDetectionEvent : public DomainRecord<190>
{
    VM_RECORD(MotionDetectionEvent)
    VM_FIELD(int32_t, EventId)
    VM_FIELD(int32_t, PolicyId)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(bool, MotionDetectionEnableFlag)
    VM_VALUE(::MotionDetectionParam, MotionDetectionParam)
    VM_VALUE(::ScheduleTimeParam, ScheduleTimeParam)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<AlarmRecordAction>, AlarmRecordActionList)
    VM_VALUE(RecordList<AlarmPTZAction>, AlarmPTZActionList)
    VM_VALUE(RecordList<AlarmOverlayAction>, AlarmOverlayActionList)
};

// MotionDetectionEvent with the newer detection parameters, under its own type id.
class MotionDetectionEventV2 : public DomainRecord<191>
{
    VM_RECORD(MotionDetectionEventV2)
    VM_FIELD(int32_t, EventId)
    VM_FIELD(int32_t, PolicyId)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(bool, MotionDetectionEnableFlag)
    VM_VALUE(MotionDetectionParamV2, MotionDetectionParam)
    VM_VALUE(::ScheduleTimeParam, ScheduleTimeParam)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<AlarmRecordAction>, AlarmRecordActionList)
    VM_VALUE(RecordList<AlarmPTZAction>, AlarmPTZActionList)
    VM_VALUE(RecordList<AlarmOverlayAction>, AlarmOverlayActionList)
};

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

class PIRAlarmAbility : public DomainRecord<220>
{
    VM_RECORD(PIRAlarmAbility)
    VM_FIELD(bool, PIRAlarmSupportFlag)
};

class NetworkAlarmParam : public DomainRecord<201>
{
    VM_RECORD(NetworkAlarmParam)
    VM_FIELD(int32_t, Interval)
    VM_VALUE(RecordList<NetworkAlarmEvent>, NetworkAlarmEventList)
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
