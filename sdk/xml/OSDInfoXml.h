#pragma once

// One on-screen display entry of a channel.

#include "domain/TableMapper.h"
#include "domain/records/OSDRecords.h"

class OSDInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDInfo)
};
