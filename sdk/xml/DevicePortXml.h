#pragma once

// The ports of a device, each a 16-bit unsigned number.

#include "domain/TableMapperClass.h"

class DevicePort;

class DevicePortXml : public IDomainXml
{
    VM_TABLE_MAPPER(DevicePort)
};
