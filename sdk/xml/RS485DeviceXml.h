#pragma once

#include "domain/TableMapperClass.h"

class RS485Device;

// One RS-485 port; silent reader. Also nested by the RS-485 channel request.
class RS485DeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(RS485Device)
};
