#pragma once

// Mapper of one PTZ protocol a device offers: its id and name. Reads silently.

#include "domain/TableMapperClass.h"

class PTZProtocol;

class PTZProtocolXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZProtocol)
};
