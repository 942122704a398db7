#pragma once

// Mapper of a PTZ unit's speed parameters with their stage-to-speed list. Reads silently; a missing
// "SpeedList" empties the list.

#include "domain/TableMapperClass.h"

class PTZSpeedParam;

class PTZSpeedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZSpeedParam)
};
