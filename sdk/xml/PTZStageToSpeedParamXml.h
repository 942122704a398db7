#pragma once

// Mapper of one stage-to-speed entry of a PTZ unit's speed table. Reads silently.

#include "domain/TableMapperClass.h"

class PTZStageToSpeedParam;

class PTZStageToSpeedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZStageToSpeedParam)
};
