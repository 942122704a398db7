#pragma once

// Weekly schedules and alarm action records: when something is armed and what an alarm triggers.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// One time window on one day of the week.
class ScheduleTime : public DomainRecord<414>
{
    VM_RECORD(ScheduleTime)
    VM_FIELD(int32_t, WeekDay)
    VM_FIELD(int32_t, StartTime)
    VM_FIELD(int32_t, EndTime)
};

// A weekly schedule: its windows in the order given, never sorted or merged.
class ScheduleTimeParam : public DomainRecord<309>
{
    VM_RECORD(ScheduleTimeParam)
    VM_VALUE(RecordList<ScheduleTime>, ScheduleTimeList)
};

// A reference to one action by its kind and number.
class AlarmLinkageParam : public DomainRecord<5064>
{
    VM_RECORD(AlarmLinkageParam)
    VM_FIELD(int32_t, ActionType)
    VM_FIELD(int32_t, ActionID)
};

// What every alarm action has: its kind, number and name.
class AlarmActionParam : public DomainRecord<5058>
{
    VM_RECORD(AlarmActionParam)
    VM_FIELD(int32_t, ActionType)
    VM_FIELD(int32_t, ActionID)
    VM_TEXT(ActionName)
};

// Drive an alarm output; its kind stays as the base sets it.
class AlarmOutAction : public DomainRecord<15, AlarmActionParam>
{
    VM_RECORD(AlarmOutAction)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, AlarmOutId)
    VM_FIELD(int32_t, AlarmOutFlag)
    VM_FIELD(int32_t, EventTypeId)
    VM_FIELD(int32_t, AlarmTime)
};

// Start a recording.
class RecordActionParam : public DomainRecord<5060, AlarmActionParam>
{
    VM_RECORD(RecordActionParam)
    VM_FIELD(bool, PreRecordFlag)
    VM_FIELD(int32_t, DelayRecordTime)
};

// Move a PTZ camera.
class PTZActionParam : public DomainRecord<5061, AlarmActionParam>
{
    VM_RECORD(PTZActionParam)
    VM_FIELD(int32_t, PTZActionType)
    VM_FIELD(int32_t, PTZActionID, 3)
    VM_FIELD(int32_t, PTZChannelID)
};
