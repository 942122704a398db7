#pragma once

// Alarm event, alarm data and alarm log records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One alarm by type and id.
class AlarmEvent : public DomainRecord<3>
{
    VM_RECORD(AlarmEvent)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, AlarmId)
};

// The recording policy of alarms, with its pre-alarm and delay times.
class AlarmRecordPolicy : public DomainRecord<24>
{
    VM_RECORD(AlarmRecordPolicy)
    VM_FIELD(int32_t, PreTime)
    VM_FIELD(int32_t, DelayTime)
    VM_FIELD(bool, Locked)
    VM_FIELD(bool, Opened)
    VM_VALUE(RecordList<AlarmEvent>, AlarmEventList)
};

// One alarm occurrence.
class AlarmData : public DomainRecord<2>
{
    VM_RECORD(AlarmData)
    VM_FIELD(int32_t, AlarmSourceId)
    VM_TEXT(AlarmSourceName)
    VM_FIELD(int32_t, AlarmTime)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, EventType)
    VM_FIELD(int32_t, AlarmCode)
    VM_FIELD(int32_t, AlarmFlag)
};

// One extended alarm type with its name.
class AlarmExType : public DomainRecord<4>
{
    VM_RECORD(AlarmExType)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_TEXT(AlarmExTypeName)
};

class AlarmParam : public DomainRecord<20>
{
    VM_RECORD(AlarmParam)
    VM_FIELD(int32_t, AlarmInterval)
};

// Which alarm configurations of a device changed.
class ConfigChangeFlag : public DomainRecord<83>
{
    VM_RECORD(ConfigChangeFlag)
    VM_FIELD(int32_t, AlarmInputChangeFlag)
    VM_FIELD(int32_t, CameraMaskChangeFlag)
    VM_FIELD(int32_t, MotionDetectChangeFlag)
};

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

class AlarmLogQueryParam : public DomainRecord<13>
{
    VM_RECORD(AlarmLogQueryParam)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_TEXT(SourceId)
    VM_FIELD(int32_t, StartTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, AlarmMajorType)
    VM_FIELD(int32_t, AlarmMinorType)
};

class AlarmLogRecordSet : public DomainRecord<14>
{
    VM_RECORD(AlarmLogRecordSet)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_TEXT(AlarmSrcId)
    VM_TEXT(AlarmDescription)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, AlarmMajorType)
    VM_FIELD(int32_t, AlarmMinorType)
    VM_FIELD(int32_t, AlarmSourceId)
    VM_TEXT(AlarmSourceName)
    VM_FIELD(int32_t, AlarmTime)
    VM_FIELD(int32_t, AlarmStartTime)
    VM_FIELD(int32_t, AlarmEndTime)
    VM_FIELD(int32_t, DeviceType)
    VM_FIELD(int32_t, EventType)
    VM_FIELD(int32_t, AlarmCode)
    VM_FIELD(int32_t, AlarmFlag)
};
