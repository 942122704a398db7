#pragma once

// Mapper of the camera masking event and its action lists. Reads silently.

#include "domain/TableMapperClass.h"

class CameraMaskEvent;

class CameraMaskEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraMaskEvent)
};
