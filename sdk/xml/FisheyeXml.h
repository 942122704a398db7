#pragma once

// Mappers of the fisheye records: view rectangles, dewarping modes and settings, mount abilities
// and settings, and the layout support (dewarped PTZ presets, region zoom flags, video abilities and
// layouts: FisheyeAbilityXml.h). Silent readers; child lists replaced by what was read (emptied when
// missing), nested records kept when missing. The layout support mapper prints its reports on
// standard output.

#include "domain/TableMapperClass.h"

class FisheyeDewarpMode;
class FisheyeDewarpModeParam;
class FisheyeMountAbility;
class FisheyeMountParam;
class FisheyeVideoLayoutSupport;
class VideoRect;

class VideoRectXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoRect)
};

class FisheyeDewarpModeXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeDewarpMode)
};

class FisheyeDewarpModeParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeDewarpModeParam)
};

class FisheyeMountAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeMountAbility)
};

class FisheyeMountParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeMountParam)
};

// Its list writer prints the list size first; its item writer and reader print their reports.
class FisheyeVideoLayoutSupportXml : public IDomainXml
{
    VM_TABLE_HAND_MAPPER(FisheyeVideoLayoutSupport)
};
