#include "xml/MediaAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/MediaAbilityRecords.h"

#include "xml/OSDFontAbilityXml.h"
#include "xml/VideoCapabilityConfigXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kBlindAbilityRows[] = {
    xmlAttr("BlindStreamID", &BlindAbility::getBlindStreamID, &BlindAbility::setBlindStreamID).withPreset(1),
    xmlAttr("MaxBlindAreaNum", &BlindAbility::getMaxBlindAreaNum, &BlindAbility::setMaxBlindAreaNum),
    xmlAttr("BlindAreaRate", &BlindAbility::getBlindAreaRate, &BlindAbility::setBlindAreaRate),
    xmlAttr("BlindDeviceType", &BlindAbility::getBlindDeviceType, &BlindAbility::setBlindDeviceType),
    xmlList<BlindTypeAbilityXml, BlindAbility, &BlindAbility::getBlindTypeAbilityList,
            &BlindAbility::setBlindTypeAbilityList>("BlindTypeAbilityList"),
};
constexpr VM_XML_TABLE(kBlindAbilityXml, "BlindAbilityXml", BlindAbility, "BlindAbility", kBlindAbilityRows);

constexpr XmlRow kBlindAbilityConfigureRows[] = {
    xmlAttr("MaxBlindAreaNum", &BlindAbilityConfigure::getMaxBlindAreaNum,
            &BlindAbilityConfigure::setMaxBlindAreaNum),
    xmlAttr("BlindWidth", &BlindAbilityConfigure::getBlindWidth, &BlindAbilityConfigure::setBlindWidth),
    xmlAttr("BlindHeight", &BlindAbilityConfigure::getBlindHeight, &BlindAbilityConfigure::setBlindHeight),
    xmlAttr("BlindType", &BlindAbilityConfigure::getBlindType, &BlindAbilityConfigure::setBlindType),
};
constexpr VM_XML_TABLE(kBlindAbilityConfigureXml, "BlindAbilityConfigureXml", BlindAbilityConfigure,
                       "BlindAbilityConfigure", kBlindAbilityConfigureRows);

constexpr XmlRow kMotionDetectionAbilityRows[] = {
    xmlAttr("MotionDetectionStreamID", &MotionDetectionAbility::getMotionDetectionStreamID,
            &MotionDetectionAbility::setMotionDetectionStreamID)
        .withPreset(1),
    xmlAttr("MaxSensitivity", &MotionDetectionAbility::getMaxSensitivity,
            &MotionDetectionAbility::setMaxSensitivity),
    xmlAttr("MinSensitivity", &MotionDetectionAbility::getMinSensitivity,
            &MotionDetectionAbility::setMinSensitivity),
    xmlAttr("DefaultSensitivity", &MotionDetectionAbility::getDefaultSensitivity,
            &MotionDetectionAbility::setDefaultSensitivity),
    xmlAttr("DefaultWidthCellNumber", &MotionDetectionAbility::getDefaultWidthCellNumber,
            &MotionDetectionAbility::setDefaultWidthCellNumber),
    xmlAttr("DefaultHighCellNumber", &MotionDetectionAbility::getDefaultHighCellNumber,
            &MotionDetectionAbility::setDefaultHighCellNumber),
    xmlAttr("MaxWidthCellNumber", &MotionDetectionAbility::getMaxWidthCellNumber,
            &MotionDetectionAbility::setMaxWidthCellNumber),
    xmlAttr("MinWidthCellNumber", &MotionDetectionAbility::getMinWidthCellNumber,
            &MotionDetectionAbility::setMinWidthCellNumber),
    xmlAttr("MaxHighCellNumber", &MotionDetectionAbility::getMaxHighCellNumber,
            &MotionDetectionAbility::setMaxHighCellNumber),
    xmlAttr("MinHighCellNumber", &MotionDetectionAbility::getMinHighCellNumber,
            &MotionDetectionAbility::setMinHighCellNumber),
};
constexpr VM_XML_TABLE(kMotionDetectionAbilityXml, "MotionDetectionAbilityXml", MotionDetectionAbility,
                       "MotionDetectionAbility", kMotionDetectionAbilityRows);

constexpr XmlRow kOSDAbilityRows[] = {
    xmlAttr("OSDMaxNum", &OSDAbility::getOSDMaxNum, &OSDAbility::setOSDMaxNum),
    xmlAttr("CanvasMaxNum", &OSDAbility::getCanvasMaxNum, &OSDAbility::setCanvasMaxNum),
    xmlAttr("OSDMaxWidth", &OSDAbility::getOSDMaxWidth, &OSDAbility::setOSDMaxWidth),
    xmlAttr("OSDMaxHeight", &OSDAbility::getOSDMaxHeight, &OSDAbility::setOSDMaxHeight),
    xmlRecord<OSDFontAbilityXml, OSDAbility, &OSDAbility::getOSDFontAbility, &OSDAbility::setOSDFontAbility>(
        "OSDFontAbility"),
    xmlRecord<OSDFormatAbilityXml, OSDAbility, &OSDAbility::getOSDFormatAbility,
              &OSDAbility::setOSDFormatAbility>("OSDFormatAbility"),
};
constexpr VM_XML_TABLE(kOSDAbilityXml, "OSDAbilityXml", OSDAbility, "OSDAbility", kOSDAbilityRows);

namespace SensorAbilityRows {
using R = SensorAbility;
constexpr XmlRow kRows[] = {
    xmlAttr("SensorControllerOpenType", &R::getSensorControllerOpenType, &R::setSensorControllerOpenType),
};
} // namespace SensorAbilityRows
constexpr VM_XML_TABLE(kSensorAbilityXml, "SensorAbilityXml", SensorAbility, "SensorAbility",
                       SensorAbilityRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(BlindAbilityXml, kBlindAbilityXml)
VM_TABLE_MAPPER_DEFINE(BlindAbilityConfigureXml, kBlindAbilityConfigureXml)
VM_TABLE_MAPPER_DEFINE(MotionDetectionAbilityXml, kMotionDetectionAbilityXml)
VM_TABLE_MAPPER_DEFINE(OSDAbilityXml, kOSDAbilityXml)
VM_TABLE_MAPPER_DEFINE(SensorAbilityXml, kSensorAbilityXml)
