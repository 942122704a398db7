#pragma once

// Device information, status and configuration records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DiskResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The address and ports at which a device is reached.
class DeviceAccessParam : public DomainRecord<98>
{
    VM_RECORD(DeviceAccessParam)
    VM_TEXT(LocalIp)
    VM_FIELD(uint16_t, ControlPort)
    VM_FIELD(uint16_t, VideoTransferPort)
    VM_FIELD(uint16_t, AudioTransferPort)
    VM_FIELD(uint16_t, HttpPort)
};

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
