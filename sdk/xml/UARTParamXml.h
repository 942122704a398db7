#pragma once

// A serial port: device name, baud rate, data bits, stop bits and parity.

#include "domain/TableMapper.h"
#include "domain/records/DeviceChannelRecords.h"

class UARTParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UARTParam)
};
