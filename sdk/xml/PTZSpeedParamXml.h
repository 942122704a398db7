#pragma once

// Mapper of a PTZ unit's speed parameters with their stage-to-speed list. Reads silently; a missing
// "SpeedList" empties the list.

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

class PTZSpeedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZSpeedParam)
};
