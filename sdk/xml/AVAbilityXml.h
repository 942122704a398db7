#pragma once

// Mappers of a camera's AV ability and a channel's video ability, nested only. Both read silently; a
// missing single child keeps its record, a missing list child empties its list.

#include "domain/TableMapperClass.h"

class AVAbility;
class VideoAbilityParam;

class AVAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AVAbility)
};

class VideoAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoAbilityParam)
};
