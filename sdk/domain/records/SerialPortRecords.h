#pragma once

// Serial port records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// One RS-485 port.
class RS485Device : public DomainRecord<298>
{
    VM_RECORD(RS485Device)
    VM_FIELD(int32_t, ComId)
    VM_TEXT(ComName)
    VM_FIELD(int32_t, BaudRate)
    VM_FIELD(int32_t, DataBits)
    VM_FIELD(int32_t, StopBits)
    VM_FIELD(int32_t, Parity)
    VM_FIELD(int32_t, FlowControl)
};

// One RS-232 port and what it is used for.
class RS232Param : public DomainRecord<297>
{
    VM_RECORD(RS232Param)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, Function)
    VM_FIELD(int32_t, BaudRate)
    VM_FIELD(int32_t, DataBits)
    VM_FIELD(int32_t, StopBits)
    VM_FIELD(int32_t, Parity)
};
