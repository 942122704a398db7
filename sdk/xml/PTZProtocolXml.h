#pragma once

// Mapper of one PTZ protocol a device offers: its id and name. Reads silently.

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

class PTZProtocolXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZProtocol)
};
