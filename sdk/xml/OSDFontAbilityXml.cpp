#include "xml/OSDFontAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/WorkStateSharedRecords.h"

#include "xml/ROIColorResolutionXml.h"
#include "xml/VideoCapabilityConfigXml.h"
#include "xml/VideoOutputOSDXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kOSDFontAbilityRows[] = {
    xmlList<VideoOSDFontTypeXml, OSDFontAbility, &OSDFontAbility::getVideoOSDFontTypeList,
            &OSDFontAbility::setVideoOSDFontTypeList>("VideoOSDFontTypeList"),
    xmlList<RGBColorXml, OSDFontAbility, &OSDFontAbility::getVideoOSDFontColorList,
            &OSDFontAbility::setVideoOSDFontColorList>("VideoOSDFontColorList"),
    xmlValues("VideoOSDFontAlphaList", "VideoOSDFontAlpha", &OSDFontAbility::getVideoOSDFontAlphaList,
              &OSDFontAbility::setVideoOSDFontAlphaList),
    xmlList<RGBColorXml, OSDFontAbility, &OSDFontAbility::getVideoOSDFontInverseColorList,
            &OSDFontAbility::setVideoOSDFontInverseColorList>("VideoOSDFontInverseColorList"),
    xmlValues("FontSizeAbilityList", "FontSizeAbility", &OSDFontAbility::getFontSizeAbilityList,
              &OSDFontAbility::setFontSizeAbilityList),
    xmlList<OSDTypeXml, OSDFontAbility, &OSDFontAbility::getOSDTypeList, &OSDFontAbility::setOSDTypeList>(
        "OSDTypeList"),
};
constexpr VM_XML_TABLE(kOSDFontAbilityXml, "OSDFontAbilityXml", OSDFontAbility, "OSDFontAbility",
                       kOSDFontAbilityRows);

constexpr XmlRow kOSDFormatAbilityRows[] = {
    xmlList<OSDTimeFormatTypeXml, OSDFormatAbility, &OSDFormatAbility::getOSDFormatTypeList,
            &OSDFormatAbility::setOSDFormatTypeList>("OSDFormatTypeList"),
};
constexpr VM_XML_TABLE(kOSDFormatAbilityXml, "OSDFormatAbilityXml", OSDFormatAbility, "OSDFormatAbility",
                       kOSDFormatAbilityRows);

constexpr XmlRow kOSDTimeFormatTypeRows[] = {
    xmlAttr("FormatId", &OSDTimeFormatType::getFormatId, &OSDTimeFormatType::setFormatId),
    xmlAttr("Description", &OSDTimeFormatType::getDescription, &OSDTimeFormatType::setDescription),
};
constexpr VM_XML_TABLE(kOSDTimeFormatTypeXml, "OSDTimeFormatTypeXml", OSDTimeFormatType, "OSDTimeFormatType",
                       kOSDTimeFormatTypeRows);

constexpr XmlRow kOSDGlobalParamRows[] = {
    xmlAttr("TimeFormatID", &OSDGlobalParam::getTimeFormatID, &OSDGlobalParam::setTimeFormatID),
    xmlRecord<RGBColorXml, OSDGlobalParam, &OSDGlobalParam::getOSDFontColor,
              &OSDGlobalParam::setOSDFontColor>("OSDFontColor"),
    xmlRecord<RGBColorXml, OSDGlobalParam, &OSDGlobalParam::getOSDFontInverseColor,
              &OSDGlobalParam::setOSDFontInverseColor>("OSDFontInverseColor"),
    xmlAttr("OSDFontAlpha", &OSDGlobalParam::getOSDFontAlpha, &OSDGlobalParam::setOSDFontAlpha),
    xmlAttr("InverseFlag", &OSDGlobalParam::getInverseFlag, &OSDGlobalParam::setInverseFlag),
    xmlAttr("ChannelId", &OSDGlobalParam::getChannelId, &OSDGlobalParam::setChannelId),
};
constexpr VM_XML_TABLE(kOSDGlobalParamXml, "OSDGlobalParamXml", OSDGlobalParam, "OSDGlobalParam",
                       kOSDGlobalParamRows);

constexpr XmlRow kOSDPrintTimeRows[] = {
    xmlAttr("OSDType", &OSDPrintTime::getOSDType, &OSDPrintTime::setOSDType),
    xmlAttr("Time", &OSDPrintTime::getTime, &OSDPrintTime::setTime),
};
constexpr VM_XML_TABLE(kOSDPrintTimeXml, "OSDPrintTimeXml", OSDPrintTime, "OSDPrintTime", kOSDPrintTimeRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(OSDFontAbilityXml, kOSDFontAbilityXml)
VM_TABLE_MAPPER_DEFINE(OSDFormatAbilityXml, kOSDFormatAbilityXml)
VM_TABLE_MAPPER_DEFINE(OSDTimeFormatTypeXml, kOSDTimeFormatTypeXml)
VM_TABLE_MAPPER_DEFINE(OSDGlobalParamXml, kOSDGlobalParamXml)
VM_TABLE_MAPPER_DEFINE(OSDPrintTimeXml, kOSDPrintTimeXml)
