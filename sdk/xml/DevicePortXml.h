#pragma once

// The ports of a device, each a 16-bit unsigned number.

#include "domain/TableMapper.h"
#include "domain/records/NetworkSettingRecords.h"

class DevicePortXml : public IDomainXml
{
    VM_TABLE_MAPPER(DevicePort)
};
