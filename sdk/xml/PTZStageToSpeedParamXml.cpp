#include "xml/PTZStageToSpeedParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kPTZStageToSpeedParamRows[] = {
    xmlAttr("Stage", &PTZStageToSpeedParam::getStage, &PTZStageToSpeedParam::setStage),
    xmlAttr("PanSpeed", &PTZStageToSpeedParam::getPanSpeed, &PTZStageToSpeedParam::setPanSpeed),
    xmlAttr("TiltSpeed", &PTZStageToSpeedParam::getTiltSpeed, &PTZStageToSpeedParam::setTiltSpeed),
};
constexpr VM_XML_TABLE(kPTZStageToSpeedParamXml, "PTZStageToSpeedParamXml", PTZStageToSpeedParam,
                       "PTZStageToSpeedParam", kPTZStageToSpeedParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZStageToSpeedParamXml, kPTZStageToSpeedParamXml)
