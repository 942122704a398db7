#pragma once

// Motion detection, occlusion detection, region and alarm parameter records: MotionDetectionEventV2, PIR and
// network alarms here; motion detection with its first parameters in MotionDetectionEventRecords.h, occlusion
// detection, mosaic and disk alarms in MotionDetectionOcclusionRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MotionDetectionEventRecords.h"
#include "domain/records/MotionDetectionOcclusionRecords.h"
#include "domain/records/MotionDetectionSharedRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <cstdint>
#include <string>
#include <vector>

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
