#pragma once

// Device information, status and configuration records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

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
