#pragma once

// Motion detection records (MotionDetectionRecords.h holds them all): the detection parameters and
// MotionDetectionEvent.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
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
