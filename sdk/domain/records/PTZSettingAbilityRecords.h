#pragma once

// PTZ setting and PTZ ability records: wiring, protocols, timer spans, OSD and speeds here; the ability
// limits (trace, tour, scan, preset, zoom, tilt, guard position, lamp, due north, timer, 3D positioning,
// brush and light) in PTZSettingAbilityLimitRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PTZSettingAbilityLimitRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// How the PTZ unit of one channel is driven.
class PTZParam : public DomainRecord<245>
{
    VM_RECORD(PTZParam)
    VM_FIELD(bool, PTZEnableFlag)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, PTZDeviceId)
    VM_FIELD(int32_t, PTZProtocol)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, BaudRate)
    VM_FIELD(int32_t, DataBits)
    VM_FIELD(int32_t, StopBits)
    VM_FIELD(int32_t, Parity)
};

class PTZProtocol : public DomainRecord<250>
{
    VM_RECORD(PTZProtocol)
    VM_FIELD(int32_t, ProtocolId)
    VM_TEXT(ProtocolName)
};

// One span of a PTZ timer.
class PTZTimerTimeSegment : public DomainRecord<257>
{
    VM_RECORD(PTZTimerTimeSegment)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_TEXT(PTZOperation)
};

class PTZOSDParam : public DomainRecord<244>
{
    VM_RECORD(PTZOSDParam)
    VM_FIELD(int32_t, OSDType)
    VM_FIELD(int32_t, ShowTime)
    VM_FIELD(int32_t, X)
    VM_FIELD(int32_t, Y)
};

// The pan and tilt speed of one speed stage.
class PTZStageToSpeedParam : public DomainRecord<255>
{
    VM_RECORD(PTZStageToSpeedParam)
    VM_FIELD(int32_t, Stage)
    VM_FIELD(int32_t, PanSpeed)
    VM_FIELD(int32_t, TiltSpeed)
};

class PTZSpeedParam : public DomainRecord<254>
{
    VM_RECORD(PTZSpeedParam)
    VM_FIELD(int32_t, PanStepPeriod)
    VM_FIELD(int32_t, TiltStepPeriod)
    VM_VALUE(RecordList<PTZStageToSpeedParam>, SpeedList)
    VM_FIELD(int32_t, PanGotoMaxSpeed)
    VM_FIELD(int32_t, TiltGotoMaxSpeed)
    VM_FIELD(int32_t, MinSpeed)
    VM_FIELD(int32_t, MaxSpeed)
    VM_FIELD(bool, Enable)
};

// The stage speeds at one zoom factor.
class MagnifyPTSpeedParam : public DomainRecord<1879>
{
    VM_RECORD(MagnifyPTSpeedParam)
    VM_FIELD(int32_t, Magnify)
    VM_VALUE(RecordList<PTZStageToSpeedParam>, PTZStageToSpeedParamList)
};

class PTSpeedTable : public DomainRecord<1880>
{
    VM_RECORD(PTSpeedTable)
    VM_FIELD(int32_t, SpeedType)
    VM_VALUE(RecordList<MagnifyPTSpeedParam>, MagnifyPTSpeedParamList)
};
