#pragma once

// Alarm events and data, the alarm recording policy, extended alarm types, configuration change
// flags, and the alarm log search with its results.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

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
