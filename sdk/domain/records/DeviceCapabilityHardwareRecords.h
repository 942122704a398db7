#pragma once

// A device's hardware counts, presence flags and software limits; DeviceCapabilityRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// The hardware of a device: twelve counts, then six presence flags.
class HardwareCapability : public DomainRecord<5052>
{
    VM_RECORD(HardwareCapability)
    VM_FIELD(int32_t, ChannelNum)
    VM_FIELD(int32_t, AudioInNum)
    VM_FIELD(int32_t, SoundChannelType)
    VM_FIELD(int32_t, AudioOutNum)
    VM_FIELD(int32_t, AlarmInNum)
    VM_FIELD(int32_t, AlarmOutNum)
    VM_FIELD(int32_t, RS485Num)
    VM_FIELD(int32_t, RS232Num)
    VM_FIELD(int32_t, WireNetworkNum)
    VM_FIELD(int32_t, USBNum)
    VM_FIELD(int32_t, SDNum)
    VM_FIELD(int32_t, HardDiskNum)
    VM_FIELD(bool, WiFiEnable)
    VM_FIELD(bool, POEEnable)
    VM_FIELD(bool, IREnable)
    VM_FIELD(bool, PIREnable)
    VM_FIELD(bool, BNCEnable)
    VM_FIELD(bool, InternalPTZEnable)
};

// The software limits of a device and the codes of the functions it supports.
class SoftwareCapability : public DomainRecord<5053>
{
    VM_RECORD(SoftwareCapability)
    VM_FIELD(int32_t, LoginUserMaxNum)
    VM_FIELD(int32_t, PreviewMaxNum)
    VM_FIELD(int32_t, PlaybackMaxNum)
    VM_VALUE(std::vector<int32_t>, SupportFunctionList)
};
