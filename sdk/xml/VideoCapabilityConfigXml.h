#pragma once

// Mappers of the video capability configuration: video systems, the user video and AV ability
// lists, encoder and resolution ability sets, ROI levels, OSD types, optical magnification, blind
// types and base streams. All read silently; a missing list child empties its list.

#include "domain/TableMapperClass.h"

class AVAbilityConfig;
class BaseStream;
class BlindTypeAbility;
class MaxOpticalMagnificationParam;
class OSDType;
class ROILevelQP;
class UserVideoConfig;
class VideoEncoderAbilityConfig;
class VideoResolutionAbilityConfig;
class VideoSystemParam;

class VideoSystemParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoSystemParam)
};

class UserVideoConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserVideoConfig)
};

class AVAbilityConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(AVAbilityConfig)
};

class VideoEncoderAbilityConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoEncoderAbilityConfig)
};

class VideoResolutionAbilityConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoResolutionAbilityConfig)
};

class ROILevelQPXml : public IDomainXml
{
    VM_TABLE_MAPPER(ROILevelQP)
};

class OSDTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDType)
};

class MaxOpticalMagnificationParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MaxOpticalMagnificationParam)
};

class BlindTypeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(BlindTypeAbility)
};

class BaseStreamXml : public IDomainXml
{
    VM_TABLE_MAPPER(BaseStream)
};
