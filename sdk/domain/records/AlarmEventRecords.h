#pragma once

// Alarm event records: an alarm source held by value followed by the lists of actions it sets
// off (each event keeps its own order of lists), the alarm output action with its signal
// settings, and the switch of the detection service.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <vector>

class IOAlarmEvent : public DomainRecord<5067>
{
    VM_RECORD(IOAlarmEvent)
    VM_VALUE(IOAlarmInSourceParam, IOAlarmInSourceParam)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
};

// No record actions.
class DiskAlarmEvent : public DomainRecord<5065>
{
    VM_RECORD(DiskAlarmEvent)
    VM_VALUE(DiskAlarmSourceParam, DiskAlarmSourceParam)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
};

// Neither alarm output nor record actions.
class NetworkAlarmEvent : public DomainRecord<5068>
{
    VM_RECORD(NetworkAlarmEvent)
    VM_VALUE(NetworkAlarmSourceParam, NetworkAlarmSourceParam)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
};

class PIRAlarmEvent : public DomainRecord<221>
{
    VM_RECORD(PIRAlarmEvent)
    VM_VALUE(PIRAlarmSourceParam, PIRAlarmSourceParam)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
};

class MotionDetectEvent : public DomainRecord<5066>
{
    VM_RECORD(MotionDetectEvent)
    VM_VALUE(MotionDetectSourceParam, MotionDetectSourceParam)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
};

// Drive an alarm output with a signal. Its kind (ActionType 1) is set by the default
// constructor only; a copy keeps the source's kind.
class IOAlarmOutActionParam : public DomainRecord<5059, AlarmActionParam>
{
    VM_RECORD(IOAlarmOutActionParam)
    VM_FIELD(int32_t, AlarmOutSignal, 1)
    VM_FIELD(int32_t, AlarmOutMode)
    VM_FIELD(float, AlarmOutFrequency)
    VM_FIELD(int32_t, AlarmTime)
};

// The switch of a device's detection service.
class DetectServiceCtrlParam : public DomainRecord<5008>
{
    VM_RECORD(DetectServiceCtrlParam)
    VM_FIELD(int32_t, DetectServiceMode)
    VM_FIELD(int32_t, ActionType)
};
