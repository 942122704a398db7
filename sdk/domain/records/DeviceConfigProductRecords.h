#pragma once

// Device product data, configuration commands, service and communication flags, reset, image format,
// broadcast and cash registers; DeviceConfigRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DiskResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The overlay of cash register data on the video of chosen cameras.
class CashRegistersParam : public DomainRecord<66>
{
    VM_RECORD(CashRegistersParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, OSDTopX)
    VM_FIELD(int32_t, OSDTopY)
    VM_FIELD(int32_t, OSDLanguage)
    VM_FIELD(int32_t, Model)
    VM_VALUE(std::vector<int32_t>, OSDCameraList)
    VM_VALUE(::ExternInterface, ExternInterface)
};

class DeviceProductInfo : public DomainRecord<112>
{
    VM_RECORD(DeviceProductInfo)
    VM_TEXT(DeviceIp)
    VM_TEXT(DeviceBarCode)
};

// A configuration command by its command numbers.
class DeviceConfigureInfo : public DomainRecord<101>
{
    VM_RECORD(DeviceConfigureInfo)
    VM_FIELD(int32_t, PrimaryCommandID)
    VM_FIELD(int32_t, SubCommandID)
};

class DeviceServiceParam : public DomainRecord<118>
{
    VM_RECORD(DeviceServiceParam)
    VM_FIELD(bool, AlarmCenterStartFlag)
};

class CommunicationParam : public DomainRecord<81>
{
    VM_RECORD(CommunicationParam)
    VM_FIELD(int32_t, IPProtoFlag)
};

class DeviceResetCommandInfo : public DomainRecord<114>
{
    VM_RECORD(DeviceResetCommandInfo)
    VM_VALUE(std::vector<int32_t>, HoldTypeList)
};

class DeviceImageFormat : public DomainRecord<104>
{
    VM_RECORD(DeviceImageFormat)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, ImageFormatId)
};

// A periodic broadcast by the device.
class BroadcastParam : public DomainRecord<56>
{
    VM_RECORD(BroadcastParam)
    VM_FIELD(bool, BroadcastEnableFlag)
    VM_FIELD(uint16_t, BroadcastPort)
    VM_FIELD(int32_t, BroadcastInterval)
    VM_FIELD(int32_t, ReserveValue1)
    VM_FIELD(int32_t, ReserveValue2)
    VM_FIELD(int32_t, ReserveValue3)
};
