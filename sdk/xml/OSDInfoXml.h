#pragma once

// One on-screen display entry of a channel.

#include "domain/TableMapperClass.h"

class OSDInfo;

class OSDInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDInfo)
};
