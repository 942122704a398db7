#pragma once

// Serial port, peripheral and protocol records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// An RS-485 data length and type.
class RS485Info : public DomainRecord<300>
{
    VM_RECORD(RS485Info)
    VM_FIELD(int32_t, DataLen)
    VM_FIELD(int32_t, Type)
};

// A device attached to an RS-485 port.
class RS485DeviceInfo : public DomainRecord<299>
{
    VM_RECORD(RS485DeviceInfo)
    VM_TEXT(Name)
    VM_FIELD(int32_t, ComId)
};

// A device attached to an RS-232 port: the fields and XML form of RS485DeviceInfo.
class RS232DeviceInfo : public DomainRecord<296>
{
    VM_RECORD(RS232DeviceInfo)
    VM_TEXT(Name)
    VM_FIELD(int32_t, ComId)
};
