#pragma once

// The camera on a channel, device types, the device's name and clock, a recorder's monitors and a window's
// live video rate; IdentityLayoutRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraDevice : public DomainRecord<59>
{
    VM_RECORD(CameraDevice)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(CameraName)
    VM_TEXT(CameraModel)
};

class DeviceType : public DomainRecord<120>
{
    VM_RECORD(DeviceType)
    VM_FIELD(int32_t, DeviceTypeId)
    VM_TEXT(DeviceTypeName)
};

class DeviceName : public DomainRecord<817>
{
    VM_RECORD(DeviceName)
    VM_TEXT(Name)
};

// The device's clock as six plain numbers.
class DeviceTime : public DomainRecord<818>
{
    VM_RECORD(DeviceTime)
    VM_FIELD(int32_t, Year)
    VM_FIELD(int32_t, Month)
    VM_FIELD(int32_t, Day)
    VM_FIELD(int32_t, Hour)
    VM_FIELD(int32_t, Minute)
    VM_FIELD(int32_t, Second)
};

// One monitor output of a recorder, also pushed unasked by the device.
class MonitorParam : public DomainRecord<184>
{
    VM_RECORD(MonitorParam)
    VM_FIELD(int32_t, MonitorId)
    VM_FIELD(int32_t, MonitorType)
    VM_FIELD(int32_t, MonitorResolutionID)
};

// The rate of the live video in one window; the field has the record's name.
class LiveVideoRate : public DomainRecord<5303>
{
    VM_RECORD(LiveVideoRate)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, LiveVideoRate)
};
