#pragma once

// Recorder ability, display, live view, playback control, operation log and device list
// records: what a recorder can do and its bandwidth use, output to a major and a minor monitor,
// the last played layout, user-interface operations, live view and playback commands for a
// display window, an operation log entry, a channel's relay state and one device of the list.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceCapabilitySharedRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutSharedRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class NVRDeviceAbility : public DomainRecord<208>
{
    VM_RECORD(NVRDeviceAbility)
    VM_FIELD(int32_t, MaxChannelNumber)
    VM_FIELD(int32_t, DiskNumber)
    VM_FIELD(int32_t, MaxDispatchNumber)
    VM_FIELD(int32_t, MaxDecodeAbility)
    VM_FIELD(int32_t, MaxBitRate)
    VM_FIELD(int32_t, MaxPlaybackChannelNumber)
    VM_FIELD(int32_t, AlarmInDeviceNumber)
    VM_FIELD(int32_t, AlarmOutputDeviceNumber)
    VM_FIELD(bool, InterPhoneFlag) // intercom supported
    VM_VALUE(RecordList<MonitorAbility>, MonitorAbilityList)
    VM_VALUE(RecordList<MonitorTypeAbility>, MonitorTypeAbility)
    VM_VALUE(LayoutAbility, LayoutAbility)         // live view layouts
    VM_VALUE(LayoutAbility, PlaybackLayoutAbility) // playback layouts
    VM_VALUE(DecodingAbility, DecodingAbility)
    VM_VALUE(RecordList<FileSystemAbility>, FileSystemAbilityList)
    VM_VALUE(NetworkAbility, NetworkAbility)
    VM_VALUE(WebAbility, WebAbility)
    VM_VALUE(CycleBufferAbility, CycleBufferAbility)
    VM_TEXT(PlaybackSpeed)
    VM_FIELD(int32_t, RS232Number)
    VM_FIELD(int32_t, RS485Number)
    VM_FIELD(bool, DoubleVOFlag)
    VM_VALUE(POEAbility, POEAbility)
};

class NVRBandwidthUtilsation : public DomainRecord<5353>
{
    VM_RECORD(NVRBandwidthUtilsation)
    VM_FIELD(int32_t, TotalMediaBitRate)
    VM_FIELD(int32_t, NVRBandWidth)
};

// Output to a major and a minor monitor, the monitors by number.
class HeterlogousOutputParam : public DomainRecord<5250>
{
    VM_RECORD(HeterlogousOutputParam)
    VM_VALUE(VideoResolution, MajorResolution)
    VM_VALUE(std::vector<int32_t>, MajorMonitorList)
    VM_FIELD(bool, MinorMonitorFlag)
    VM_VALUE(VideoResolution, MinorResolution)
    VM_VALUE(std::vector<int32_t>, MinorMonitorList)
};

class LastPlayLayout : public DomainRecord<5050>
{
    VM_RECORD(LastPlayLayout)
    VM_TEXT(LayoutName)
    VM_FIELD(int32_t, AccessType)
};

// One user-interface operation with its parameters as named values; also pushed by a recorder.
class MessageControlUIOperate : public DomainRecord<5210>
{
    VM_RECORD(MessageControlUIOperate)
    VM_FIELD(int32_t, OperateType)
    VM_TEXT(OperateName)
    VM_VALUE(ZQAttributeList, ParamList)
};

// Live view in one display window. Its rate is a whole number, unlike the playback records'.
class LiveVideoPlayerParam : public DomainRecord<5302>
{
    VM_RECORD(LiveVideoPlayerParam)
    VM_FIELD(int32_t, CommandType)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(bool, ModeFlag)
    VM_FIELD(bool, refreshFlag)
    VM_FIELD(bool, AudioFlag)
    VM_FIELD(int32_t, Rate)
    VM_VALUE(LayoutVDRectInfo, LayoutVDRectInfo)
};

// Playback of the recordings of several channels on one display.
class RecordChannelPlayback : public DomainRecord<5305>
{
    VM_RECORD(RecordChannelPlayback)
    VM_FIELD(int32_t, CommandType)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(float, Rate)
    VM_FIELD(bool, SkipBlankSpaceFlag) // skip periods without recording
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_VALUE(RecordList<OperateRecordPlayback>, OperateRecordPlaybackList)
};

// Playback of one channel in one display window.
class RecordPlaybackParam : public DomainRecord<5304>
{
    VM_RECORD(RecordPlaybackParam)
    VM_FIELD(int32_t, CommandType)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(DeviceID)
    VM_FIELD(bool, SkipBlankSpaceFlag)
    VM_FIELD(bool, AudioFlag)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, locateTime) // the time to jump to
    VM_FIELD(float, Rate)
    VM_VALUE(LayoutVDRectInfo, LayoutVDRectInfo)
};

// One operation log entry.
class OperateLogInfo : public DomainRecord<5260>
{
    VM_RECORD(OperateLogInfo)
    VM_FIELD(int32_t, OperateType)
    VM_TEXT(OperateInfo)
    VM_TEXT(DeviceIp)
};

// The state of the relay service of a channel.
class TranspondServiceParam : public DomainRecord<5221>
{
    VM_RECORD(TranspondServiceParam)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, Status)
};

// One device of a recorder's device list with its address and login, the password carried as
// the device needs it.
class DeviceInfo : public DomainRecord<105>
{
    VM_RECORD(DeviceInfo)
    VM_VALUE(InetAddr, DeviceAddr)
    VM_TEXT(UserID)
    VM_TEXT(Password)
    VM_TEXT(DeviceID)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, DeviceType)
};
