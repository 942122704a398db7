#include "xml/PTZSpeedParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include "xml/PTZStageToSpeedParamXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kPTZSpeedParamRows[] = {
    xmlAttr("PanStepPeriod", &PTZSpeedParam::getPanStepPeriod, &PTZSpeedParam::setPanStepPeriod),
    xmlAttr("TiltStepPeriod", &PTZSpeedParam::getTiltStepPeriod, &PTZSpeedParam::setTiltStepPeriod),
    xmlList<PTZStageToSpeedParamXml, PTZSpeedParam, &PTZSpeedParam::getSpeedList,
            &PTZSpeedParam::setSpeedList>("SpeedList"),
    xmlAttr("PanGotoMaxSpeed", &PTZSpeedParam::getPanGotoMaxSpeed, &PTZSpeedParam::setPanGotoMaxSpeed),
    xmlAttr("TiltGotoMaxSpeed", &PTZSpeedParam::getTiltGotoMaxSpeed, &PTZSpeedParam::setTiltGotoMaxSpeed),
    xmlAttr("MinSpeed", &PTZSpeedParam::getMinSpeed, &PTZSpeedParam::setMinSpeed),
    xmlAttr("MaxSpeed", &PTZSpeedParam::getMaxSpeed, &PTZSpeedParam::setMaxSpeed),
    xmlAttr("Enable", &PTZSpeedParam::getEnable, &PTZSpeedParam::setEnable),
};
constexpr VM_XML_TABLE(kPTZSpeedParamXml, "PTZSpeedParamXml", PTZSpeedParam, "PTZSpeedParam",
                       kPTZSpeedParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZSpeedParamXml, kPTZSpeedParamXml)
