#pragma once

// Alarm event, alarm data and alarm log records. Alarm events and data, the alarm recording policy,
// extended alarm types, change flags and the alarm log search (AlarmEvent, AlarmRecordPolicy,
// AlarmData, AlarmExType, AlarmParam, ConfigChangeFlag, AlarmLogQueryParam, AlarmLogRecordSet) are in
// AlarmLogDataRecords.h, which this header includes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmLogDataRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class AlarmIOEvent : public DomainRecord<12>
{
    VM_RECORD(AlarmIOEvent)
    VM_FIELD(int32_t, EventId)
    VM_FIELD(int32_t, PolicyId)
    VM_FIELD(int32_t, AlarmInId)
    VM_FIELD(bool, AlarmIOEnableFlag)
    VM_TEXT(DeviceId)
    VM_VALUE(::ScheduleTimeParam, ScheduleTimeParam)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<AlarmRecordAction>, AlarmRecordActionList)
    VM_VALUE(RecordList<AlarmPTZAction>, AlarmPTZActionList)
    VM_VALUE(RecordList<AlarmOverlayAction>, AlarmOverlayActionList)
};

// Camera masking bound to actions; its four lists are named after their items.
class CameraMaskEvent : public DomainRecord<64>
{
    VM_RECORD(CameraMaskEvent)
    VM_FIELD(int32_t, DetectType)
    VM_FIELD(int32_t, EventId)
    VM_FIELD(int32_t, PolicyId)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutAction)
    VM_VALUE(RecordList<AlarmRecordAction>, AlarmRecordAction)
    VM_VALUE(RecordList<AlarmPTZAction>, AlarmPTZAction)
    VM_VALUE(RecordList<AlarmOverlayAction>, AlarmOverlayAction)
};

class AlarmQueryInfo : public DomainRecord<1115>
{
    VM_RECORD(AlarmQueryInfo)
    VM_VALUE(::QueryInfo, QueryInfo)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIP)
    VM_TEXT(SourceId)
    VM_TEXT(SourceName)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
};
