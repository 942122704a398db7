#include "xml/PTZAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/MediaAbilityPTZRecords.h"
#include "domain/records/PTZAbilityRecords.h"

#include "xml/CameraChannelXml.h"
#include "xml/PTZAbilityItemXml.h"
#include "xml/PTZProtocolXml.h"
#include "xml/PTZSpeedParamXml.h"
#include "xml/RegisterParamXml.h"
#include "xml/UserUploadAbilityXml.h"
#include "xml/VideoCapabilityConfigXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kPTZAbilityParamRows[] = {
    xmlRecord<MaxOpticalMagnificationParamXml, PTZAbilityParam,
              &PTZAbilityParam::getMaxOpticalMagnificationParam,
              &PTZAbilityParam::setMaxOpticalMagnificationParam>("MaxOpticalMagnificationParam"),
    xmlList<PTZOSDParamXml, PTZAbilityParam, &PTZAbilityParam::getPTZOSDParamList,
            &PTZAbilityParam::setPTZOSDParamList>("PTZOSDParamList"),
    xmlRecord<PTZSpeedParamXml, PTZAbilityParam, &PTZAbilityParam::getPTZSpeedParam,
              &PTZAbilityParam::setPTZSpeedParam>("PTZSpeedParam"),
    xmlRecord<TraceAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getTraceAbilityParam,
              &PTZAbilityParam::setTraceAbilityParam>("TraceAbilityParam"),
    xmlRecord<TourAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getTourAbilityParam,
              &PTZAbilityParam::setTourAbilityParam>("TourAbilityParam"),
    xmlRecord<ScanAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getScanAbilityParam,
              &PTZAbilityParam::setScanAbilityParam>("ScanAbilityParam"),
    xmlRecord<PTSpeedTableXml, PTZAbilityParam, &PTZAbilityParam::getPTSpeedTable,
              &PTZAbilityParam::setPTSpeedTable>("PTSpeedTable"),
    xmlRecord<TiltAngleDisplayParamXml, PTZAbilityParam, &PTZAbilityParam::getTiltAngleDisplayParam,
              &PTZAbilityParam::setTiltAngleDisplayParam>("TiltAngleDisplayParam"),
    xmlRecord<VerticalMaxPositionParamXml, PTZAbilityParam, &PTZAbilityParam::getVerticalMaxPositionParam,
              &PTZAbilityParam::setVerticalMaxPositionParam>("VerticalMaxPositionParam"),
    xmlRecord<PresetPosAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getPresetPosAbilityParam,
              &PTZAbilityParam::setPresetPosAbilityParam>("PresetPosAbilityParam"),
    xmlRecord<GuardPosAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getGuardPosAbilityParam,
              &PTZAbilityParam::setGuardPosAbilityParam>("GuardPosAbilityParam"),
    xmlRecord<InfraredLampAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getInfraredLampAbilityParam,
              &PTZAbilityParam::setInfraredLampAbilityParam>("InfraredLampAbilityParam"),
    xmlRecord<DueNorthAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getDueNorthAbilityParam,
              &PTZAbilityParam::setDueNorthAbilityParam>("DueNorthAbilityParam"),
    xmlRecord<TimerAbilityParamXml, PTZAbilityParam, &PTZAbilityParam::getTimerAbilityParam,
              &PTZAbilityParam::setTimerAbilityParam>("TimerAbilityParam"),
    xmlRecord<ThreeDimensionalPositionAbilityParamXml, PTZAbilityParam,
              &PTZAbilityParam::getThreeDimensionalPositionAbilityParam,
              &PTZAbilityParam::setThreeDimensionalPositionAbilityParam>(
        "ThreeDimensionalPositionAbilityParam"),
    xmlAttr("VerticalMaxPositionNum", &PTZAbilityParam::getVerticalMaxPositionNum,
            &PTZAbilityParam::setVerticalMaxPositionNum),
    xmlList<PTZProtocolXml, PTZAbilityParam, &PTZAbilityParam::getPTZProtocolList,
            &PTZAbilityParam::setPTZProtocolList>("PTZProtocolList"),
    xmlRecord<BrushParamXml, PTZAbilityParam, &PTZAbilityParam::getBrushParam,
              &PTZAbilityParam::setBrushParam>("BrushParam"),
    xmlRecord<LightParamXml, PTZAbilityParam, &PTZAbilityParam::getLightParam,
              &PTZAbilityParam::setLightParam>("LightParam"),
};
constexpr VM_XML_TABLE(kPTZAbilityParamXml, "PTZAbilityParamXml", PTZAbilityParam, "PTZAbilityParam",
                       kPTZAbilityParamRows);

constexpr XmlRow kPTZAbilityRows[] = {
    xmlAttr("InternalPTZFlag", &PTZAbility::getInternalPTZFlag, &PTZAbility::setInternalPTZFlag),
    xmlAttr("ThreeDimensionalPositioningFlag", &PTZAbility::getThreeDimensionalPositioningFlag,
            &PTZAbility::setThreeDimensionalPositioningFlag),
    xmlList<PTZProtocolXml, PTZAbility, &PTZAbility::getPTZProtocolList, &PTZAbility::setPTZProtocolList>(
        "PTZProtocolList"),
    xmlAttr("MaxPresetCount", &PTZAbility::getMaxPresetCount, &PTZAbility::setMaxPresetCount),
    xmlAttr("MaxScanCount", &PTZAbility::getMaxScanCount, &PTZAbility::setMaxScanCount),
    xmlAttr("MaxAutoStudyCount", &PTZAbility::getMaxAutoStudyCount, &PTZAbility::setMaxAutoStudyCount),
    xmlAttr("MaxTourCount", &PTZAbility::getMaxTourCount, &PTZAbility::setMaxTourCount),
    xmlAttr("BrushFlag", &PTZAbility::getBrushFlag, &PTZAbility::setBrushFlag),
    xmlAttr("LightFlag", &PTZAbility::getLightFlag, &PTZAbility::setLightFlag),
    xmlAttr("InfraredFlag", &PTZAbility::getInfraredFlag, &PTZAbility::setInfraredFlag),
};
constexpr VM_XML_TABLE(kPTZAbilityXml, "PTZAbilityXml", PTZAbility, "PTZAbility", kPTZAbilityRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZAbilityParamXml, kPTZAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(PTZAbilityXml, kPTZAbilityXml)
