#pragma once

// A serial port: device name, baud rate, data bits, stop bits and parity.

#include "domain/TableMapperClass.h"

class UARTParam;

class UARTParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UARTParam)
};
