#pragma once

// Disk, file system, backup device and recorder resource records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/SerialPortSharedRecords.h"

#include <cstdint>

// An external serial interface: its kind and the settings of its RS-485 port. Nested by the
// scanner, cash register and PTZ keyboard settings.
class ExternInterface : public DomainRecord<131>
{
    VM_RECORD(ExternInterface)
    VM_FIELD(int32_t, InterfaceType)
    VM_VALUE(::RS485Device, RS485Device)
};
