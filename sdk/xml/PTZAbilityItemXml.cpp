#include "xml/PTZAbilityItemXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include "xml/EnableOnlyXml.h"
#include "xml/PTZStageToSpeedParamXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kPTZOSDParamRows[] = {
    xmlAttr("OSDType", &PTZOSDParam::getOSDType, &PTZOSDParam::setOSDType),
    xmlAttr("ShowTime", &PTZOSDParam::getShowTime, &PTZOSDParam::setShowTime),
    xmlAttr("X", &PTZOSDParam::getX, &PTZOSDParam::setX),
    xmlAttr("Y", &PTZOSDParam::getY, &PTZOSDParam::setY),
};
constexpr VM_XML_TABLE(kPTZOSDParamXml, "PTZOSDParamXml", PTZOSDParam, "PTZOSDParam", kPTZOSDParamRows);

constexpr XmlRow kPTSpeedTableRows[] = {
    xmlAttr("SpeedType", &PTSpeedTable::getSpeedType, &PTSpeedTable::setSpeedType),
    xmlList<MagnifyPTSpeedParamXml, PTSpeedTable, &PTSpeedTable::getMagnifyPTSpeedParamList, &PTSpeedTable::setMagnifyPTSpeedParamList>("MagnifyPTSpeedParamList"),
};
constexpr VM_XML_TABLE(kPTSpeedTableXml, "PTSpeedTableXml", PTSpeedTable, "PTSpeedTable", kPTSpeedTableRows);

constexpr XmlRow kMagnifyPTSpeedParamRows[] = {
    xmlAttr("Magnify", &MagnifyPTSpeedParam::getMagnify, &MagnifyPTSpeedParam::setMagnify),
    xmlList<PTZStageToSpeedParamXml, MagnifyPTSpeedParam, &MagnifyPTSpeedParam::getPTZStageToSpeedParamList, &MagnifyPTSpeedParam::setPTZStageToSpeedParamList>("PTZStageToSpeedParamList"),
};
constexpr VM_XML_TABLE(kMagnifyPTSpeedParamXml, "MagnifyPTSpeedParamXml", MagnifyPTSpeedParam, "MagnifyPTSpeedParam", kMagnifyPTSpeedParamRows);

constexpr XmlRow kTiltAngleDisplayParamRows[] = {
    xmlAttr("MotorTiltMinAngle", &TiltAngleDisplayParam::getMotorTiltMinAngle, &TiltAngleDisplayParam::setMotorTiltMinAngle),
    xmlAttr("MotorTiltMaxAngle", &TiltAngleDisplayParam::getMotorTiltMaxAngle, &TiltAngleDisplayParam::setMotorTiltMaxAngle),
    xmlAttr("DisplayTiltMinAngle", &TiltAngleDisplayParam::getDisplayTiltMinAngle, &TiltAngleDisplayParam::setDisplayTiltMinAngle),
    xmlAttr("DisplayTiltMaxAngle", &TiltAngleDisplayParam::getDisplayTiltMaxAngle, &TiltAngleDisplayParam::setDisplayTiltMaxAngle),
};
constexpr VM_XML_TABLE(kTiltAngleDisplayParamXml, "TiltAngleDisplayParamXml", TiltAngleDisplayParam, "TiltAngleDisplayParam", kTiltAngleDisplayParamRows);

constexpr XmlRow kVerticalMaxPositionParamRows[] = {
    xmlAttr("VerticalMaxPositionMost", &VerticalMaxPositionParam::getVerticalMaxPositionMost, &VerticalMaxPositionParam::setVerticalMaxPositionMost),
    xmlAttr("VerticalMaxPositionMore", &VerticalMaxPositionParam::getVerticalMaxPositionMore, &VerticalMaxPositionParam::setVerticalMaxPositionMore),
};
constexpr VM_XML_TABLE(kVerticalMaxPositionParamXml, "VerticalMaxPositionParamXml", VerticalMaxPositionParam, "VerticalMaxPositionParam", kVerticalMaxPositionParamRows);

constexpr XmlRow kPresetPosAbilityParamRows[] = {
    xmlAttr("IDRangeFrom", &PresetPosAbilityParam::getIDRangeFrom, &PresetPosAbilityParam::setIDRangeFrom),
    xmlAttr("IDRangeTo", &PresetPosAbilityParam::getIDRangeTo, &PresetPosAbilityParam::setIDRangeTo),
    xmlAttr("MaxPresetNum", &PresetPosAbilityParam::getMaxPresetNum, &PresetPosAbilityParam::setMaxPresetNum),
    xmlAttr("Enable", &PresetPosAbilityParam::getEnable, &PresetPosAbilityParam::setEnable),
};
constexpr VM_XML_TABLE(kPresetPosAbilityParamXml, "PresetPosAbilityParamXml", PresetPosAbilityParam, "PresetPosAbilityParam", kPresetPosAbilityParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZOSDParamXml, kPTZOSDParamXml)
VM_TABLE_MAPPER_DEFINE(PTSpeedTableXml, kPTSpeedTableXml)
VM_TABLE_MAPPER_DEFINE(MagnifyPTSpeedParamXml, kMagnifyPTSpeedParamXml)
VM_TABLE_MAPPER_DEFINE(TiltAngleDisplayParamXml, kTiltAngleDisplayParamXml)
VM_TABLE_MAPPER_DEFINE(VerticalMaxPositionParamXml, kVerticalMaxPositionParamXml)
VM_TABLE_MAPPER_DEFINE(PresetPosAbilityParamXml, kPresetPosAbilityParamXml)
VM_SHARED_TABLE_MAPPER(GuardPosAbilityParamXml, xmlEnableOnlyTable, "GuardPosAbilityParam")
VM_SHARED_TABLE_MAPPER(InfraredLampAbilityParamXml, xmlEnableOnlyTable, "InfraredLampAbilityParam")
VM_SHARED_TABLE_MAPPER(DueNorthAbilityParamXml, xmlEnableOnlyTable, "DueNorthAbilityParam")
VM_SHARED_TABLE_MAPPER(TimerAbilityParamXml, xmlEnableOnlyTable, "TimerAbilityParam")
VM_SHARED_TABLE_MAPPER(ThreeDimensionalPositionAbilityParamXml, xmlEnableOnlyTable, "ThreeDimensionalPositionAbilityParam")
