#include "xml/PTZAbilityXml.h"

#include "xml/PTZProtocolXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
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

VM_TABLE_MAPPER_DEFINE(PTZAbilityXml, kPTZAbilityXml)
