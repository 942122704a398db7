#pragma once

// The device configuration records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; DeviceConfigRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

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
