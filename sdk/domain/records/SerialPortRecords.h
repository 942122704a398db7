#pragma once

// Serial port, sound pickup, loudspeaker and PTZ timer records. The serial settings are plain
// numbers here; ExternUARTAbility lists the stop bits and parities a device offers as texts.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/SerialPortSharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One RS-232 port and what it is used for.
class RS232Param : public DomainRecord<297>
{
    VM_RECORD(RS232Param)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, Function)
    VM_FIELD(int32_t, BaudRate)
    VM_FIELD(int32_t, DataBits)
    VM_FIELD(int32_t, StopBits)
    VM_FIELD(int32_t, Parity)
};

// The sound pickup of one channel.
class ToneArmParam : public DomainRecord<356>
{
    VM_RECORD(ToneArmParam)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(bool, ToneArmEnableFlag)
    VM_FIELD(int32_t, ToneArmType)
    VM_FIELD(int32_t, Volume)
    VM_FIELD(bool, InGainFlag) // input gain switched on
};

// The loudspeaker of one channel.
class LoudhailerParam : public DomainRecord<173>
{
    VM_RECORD(LoudhailerParam)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(bool, LoudhailerEnableFlag)
    VM_FIELD(int32_t, LoudhailerType)
    VM_FIELD(int32_t, Volume)
};

// The PTZ timer of one channel: its date and timed segments.
class PTZTimer : public DomainRecord<256>
{
    VM_RECORD(PTZTimer)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, TimerMode)
    VM_VALUE(TimeStruct, TimerDate)
    VM_VALUE(RecordList<PTZTimerTimeSegment>, TimeSegmentList)
};
