#pragma once

// Alarm setting, manual alarm, recorder alarm event, alarm push and alarm query records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The condition of an extended alarm query. The period's ends are each held twice, as a
// number and as a TimeStruct.
class AlarmInfoExQueryParam : public DomainRecord<9>
{
    VM_RECORD(AlarmInfoExQueryParam)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIP)
    VM_FIELD(int32_t, SourceId)
    VM_FIELD(int32_t, SelectMode)
    VM_TEXT(SourceName)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_FIELD(int32_t, AlarmBeginTime)
    VM_VALUE(TimeStruct, AlarmBeginTimeStruct)
    VM_FIELD(int32_t, AlarmEndTime)
    VM_VALUE(TimeStruct, AlarmEndTimeStruct)
};

// A recorder's system alarms.
class SystemAlarmParam : public DomainRecord<5019>
{
    VM_RECORD(SystemAlarmParam)
    VM_FIELD(bool, DiskFullAlarmEnableFlag)
    VM_FIELD(bool, DiskIOErrorAlarmEnableFlag)
    VM_FIELD(bool, DiskLostAlarmEnableFlag)
};

// A manually raised alarm.
class ManualAlarmParam : public DomainRecord<419>
{
    VM_RECORD(ManualAlarmParam)
    VM_FIELD(int32_t, AlarmMajorType)
    VM_FIELD(int32_t, AlarmMinorType)
    VM_FIELD(int32_t, AlarmSourceId)
    VM_FIELD(int32_t, AlarmSourceType)
    VM_FIELD(int32_t, AlarmStatus)
};

// The number of an alarm source.
class AlarmSourceID : public DomainRecord<5069>
{
    VM_RECORD(AlarmSourceID)
    VM_FIELD(int32_t, Id)
};

// The number of an alarm action.
class AlarmActionID : public DomainRecord<5070>
{
    VM_RECORD(AlarmActionID)
    VM_FIELD(int32_t, Id)
};

// A recorder's video loss alarm and the five lists of actions it triggers.
class VideoLostAlarmEvent : public DomainRecord<5097>
{
    VM_RECORD(VideoLostAlarmEvent)
    VM_VALUE(VideoLostAlarmParam, VideoLostAlarmParam)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
    VM_VALUE(RecordList<SMTPActionParam>, SMTPActionParamList)
};

// A recorder's intelligent analysis alarm and the five lists of actions it triggers.
class NVRIntelligenceAlarmEvent : public DomainRecord<5098>
{
    VM_RECORD(NVRIntelligenceAlarmEvent)
    VM_VALUE(NVRIntelligenceAlarm, NVRIntelligenceAlarm)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
    VM_VALUE(RecordList<SMTPActionParam>, SMTPActionParamList)
};

class AlarmPushSwitchParam : public DomainRecord<1923>
{
    VM_RECORD(AlarmPushSwitchParam)
    VM_FIELD(bool, AlarmPushFlag)
};

// One receiver of pushed alarms.
class AlarmPushParam : public DomainRecord<1920>
{
    VM_RECORD(AlarmPushParam)
    VM_FIELD(int32_t, SystemType)
    VM_TEXT(ChannelID)
};
