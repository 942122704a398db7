#pragma once

// Mappers of the fisheye abilities and settings: dewarped PTZ presets, region zoom flags, video
// abilities and layouts. Silent readers; child lists replaced by what was read (emptied when
// missing), nested records kept when missing.

#include "domain/TableMapperClass.h"

class FisheyeAbility;
class FisheyePTZPreset;
class FisheyeParam;
class FisheyeRegionDewarp;
class FisheyeVideoAbility;
class FisheyeVideoLayout;
class RegionDewarp;

class FisheyePTZPresetXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyePTZPreset)
};

class RegionDewarpXml : public IDomainXml
{
    VM_TABLE_MAPPER(RegionDewarp)
};

class FisheyeRegionDewarpXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeRegionDewarp)
};

class FisheyeVideoAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeVideoAbility)
};

class FisheyeVideoLayoutXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeVideoLayout)
};

class FisheyeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeAbility)
};

class FisheyeParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyeParam)
};
