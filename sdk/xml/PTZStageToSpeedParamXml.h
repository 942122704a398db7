#pragma once

// Mapper of one stage-to-speed entry of a PTZ unit's speed table. Reads silently.

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

class PTZStageToSpeedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZStageToSpeedParam)
};
