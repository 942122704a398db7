#pragma once

// The serial port records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; SerialPortRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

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
