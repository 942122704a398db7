#pragma once

// The PTZ parameter set of one channel, nested in the internal PTZ unit of the hardware tree.
// Read silently. Its factory row comes with the PTZ command mappers.

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

class PTZParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZParam)
};
