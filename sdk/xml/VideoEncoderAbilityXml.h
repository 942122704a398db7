#pragma once

// Mappers of the nested-only encoder and resolution abilities: encoder abilities and settings with
// their comma-joined encode levels and resolution items, and resolution abilities with their items.
// All read silently; a missing list child empties its list.

#include "domain/TableMapperClass.h"

class VideoEncoderAbilityParam;
class VideoEncoderParam;
class VideoEncoderParamItem;
class VideoResolutionAbilityParam;
class VideoResolutionAbilityParamItem;

class VideoEncoderAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoEncoderAbilityParam)
};

class VideoEncoderParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoEncoderParam)
};

class VideoEncoderParamItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoEncoderParamItem)
};

class VideoResolutionAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoResolutionAbilityParam)
};

class VideoResolutionAbilityParamItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoResolutionAbilityParamItem)
};
