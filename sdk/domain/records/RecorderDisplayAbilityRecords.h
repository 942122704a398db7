#pragma once

// Recorder display records (RecorderDisplayRecords.h holds them all): what a recorder can do, its
// bandwidth use and one device of its device list.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceCapabilitySharedRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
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
