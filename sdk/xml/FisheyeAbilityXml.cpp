#include "xml/FisheyeAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/FisheyeRecords.h"

#include "xml/FisheyeXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Preset = FisheyePTZPreset;
constexpr XmlRow kPresetRows[] = {
    xmlAttr("CameraId", &Preset::getCameraId, &Preset::setCameraId),
    xmlAttr("DewarpMode", &Preset::getDewarpMode, &Preset::setDewarpMode),
    xmlAttr("PtzId", &Preset::getPtzId, &Preset::setPtzId),
    xmlAttr("PresetId", &Preset::getPresetId, &Preset::setPresetId),
    xmlAttr("PresetName", &Preset::getPresetName, &Preset::setPresetName),
};
constexpr VM_XML_TABLE(kPresetXml, "FisheyePTZPresetXml", Preset, "FisheyePTZPreset", kPresetRows);

constexpr XmlRow kRegionRows[] = {
    xmlAttr("RegionID", &RegionDewarp::getRegionID, &RegionDewarp::setRegionID),
    xmlAttr("ZoomInFlag", &RegionDewarp::getZoomInFlag, &RegionDewarp::setZoomInFlag),
};
constexpr VM_XML_TABLE(kRegionXml, "RegionDewarpXml", RegionDewarp, "RegionDewarp", kRegionRows);

using RegionSet = FisheyeRegionDewarp;
constexpr XmlRow kRegionSetRows[] = {
    xmlAttr("DewarpMode", &RegionSet::getDewarpMode, &RegionSet::setDewarpMode),
    xmlList<RegionDewarpXml, RegionSet, &RegionSet::getRegionDewarpList, &RegionSet::setRegionDewarpList>(
        "RegionDewarpList"),
};
constexpr VM_XML_TABLE(kRegionSetXml, "FisheyeRegionDewarpXml", RegionSet, "FisheyeRegionDewarp", kRegionSetRows);

using VideoAbility = FisheyeVideoAbility;
constexpr XmlRow kVideoAbilityRows[] = {
    xmlAttr("FisheyeVideoMode", &VideoAbility::getFisheyeVideoMode, &VideoAbility::setFisheyeVideoMode),
    xmlList<FisheyeDewarpModeXml, VideoAbility, &VideoAbility::getDewarpModeList, &VideoAbility::setDewarpModeList>(
        "DewarpModeList"),
};
constexpr VM_XML_TABLE(kVideoAbilityXml, "FisheyeVideoAbilityXml", VideoAbility, "FisheyeVideoAbility",
                       kVideoAbilityRows);

using Layout = FisheyeVideoLayout;
constexpr XmlRow kLayoutRows[] = {
    xmlAttr("DewarpMode", &Layout::getDewarpMode, &Layout::setDewarpMode),
    xmlList<VideoRectXml, Layout, &Layout::getVideoRectList, &Layout::setVideoRectList>("VideoRectList"),
};
constexpr VM_XML_TABLE(kLayoutXml, "FisheyeVideoLayoutXml", Layout, "FisheyeVideoLayout", kLayoutRows);

using Ability = FisheyeAbility;
constexpr XmlRow kAbilityRows[] = {
    xmlAttr("FisheyeSupportFlag", &Ability::getFisheyeSupportFlag, &Ability::setFisheyeSupportFlag),
    xmlRecord<FisheyeMountAbilityXml, Ability, &Ability::getFishMountAbility, &Ability::setFishMountAbility>(
        "FishMountAbility"),
    xmlList<FisheyeVideoAbilityXml, Ability, &Ability::getFisheyeVideoAbilityList,
            &Ability::setFisheyeVideoAbilityList>("FisheyeVideoAbilityList"),
};
constexpr VM_XML_TABLE(kAbilityXml, "FisheyeAbilityXml", Ability, "FisheyeAbility", kAbilityRows);

using Param = FisheyeParam;
constexpr XmlRow kParamRows[] = {
    xmlRecord<FisheyeDewarpModeParamXml, Param, &Param::getFisheyeDewarpModeParam, &Param::setFisheyeDewarpModeParam>(
        "FisheyeDewarpModeParam"),
    xmlRecord<FisheyeMountParamXml, Param, &Param::getFisheyeMountParam, &Param::setFisheyeMountParam>(
        "FisheyeMountParam"),
};
constexpr VM_XML_TABLE(kParamXml, "FisheyeParamXml", Param, "FisheyeParam", kParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(FisheyePTZPresetXml, kPresetXml)
VM_TABLE_MAPPER_DEFINE(RegionDewarpXml, kRegionXml)
VM_TABLE_MAPPER_DEFINE(FisheyeRegionDewarpXml, kRegionSetXml)
VM_TABLE_MAPPER_DEFINE(FisheyeVideoAbilityXml, kVideoAbilityXml)
VM_TABLE_MAPPER_DEFINE(FisheyeVideoLayoutXml, kLayoutXml)
VM_TABLE_MAPPER_DEFINE(FisheyeAbilityXml, kAbilityXml)
VM_TABLE_MAPPER_DEFINE(FisheyeParamXml, kParamXml)
