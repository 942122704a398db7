#include "xml/ProtocolConfigXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kProtocolConfigAbilityRows[] = {
    xmlList<ProtocolTypeXml, ProtocolConfigAbility, &ProtocolConfigAbility::getProtocolTypeList,
            &ProtocolConfigAbility::setProtocolTypeList>("ProtocolTypeList"),
};
constexpr VM_XML_TABLE(kProtocolConfigAbilityXml, "ProtocolConfigAbilityXml", ProtocolConfigAbility,
                       "ProtocolConfigAbility", kProtocolConfigAbilityRows);

constexpr XmlRow kProtocolConfigParamRows[] = {
    xmlRecord<ProtocolConfigParamItemXml, ProtocolConfigParam, &ProtocolConfigParam::getProtocolConfigParam,
              &ProtocolConfigParam::setProtocolConfigParam>("ProtocolConfigParam"),
};
constexpr VM_XML_TABLE(kProtocolConfigParamXml, "ProtocolConfigParamXml", ProtocolConfigParam,
                       "ProtocolConfigParam", kProtocolConfigParamRows);

constexpr XmlRow kProtocolConfigParamItemRows[] = {
    xmlAttr("EnableFlag", &ProtocolConfigParamItem::getEnableFlag, &ProtocolConfigParamItem::setEnableFlag),
    xmlAttr("Protocol", &ProtocolConfigParamItem::getProtocol, &ProtocolConfigParamItem::setProtocol),
    xmlAttr("ProtocolName", &ProtocolConfigParamItem::getProtocolName,
            &ProtocolConfigParamItem::setProtocolName),
    xmlAttr("ProtocolVersion", &ProtocolConfigParamItem::getProtocolVersion,
            &ProtocolConfigParamItem::setProtocolVersion),
};
constexpr VM_XML_TABLE(kProtocolConfigParamItemXml, "ProtocolConfigParamItemXml", ProtocolConfigParamItem,
                       "ProtocolConfigParamItem", kProtocolConfigParamItemRows);

constexpr XmlRow kProtocolInfoRows[] = {
    xmlAttr("ProtocolFileName", &ProtocolInfo::getProtocolFileName, &ProtocolInfo::setProtocolFileName),
    xmlAttr("ProtocolVersion", &ProtocolInfo::getProtocolVersion, &ProtocolInfo::setProtocolVersion),
};
constexpr VM_XML_TABLE(kProtocolInfoXml, "ProtocolInfoXml", ProtocolInfo, "ProtocolInfo", kProtocolInfoRows);

constexpr XmlRow kProtocolSecurityParamRows[] = {
    xmlAttr("SecurityVerificationType", &ProtocolSecurityParam::getSecurityVerificationType,
            &ProtocolSecurityParam::setSecurityVerificationType),
    xmlAttr("UserVerificationFlag", &ProtocolSecurityParam::getUserVerificationFlag,
            &ProtocolSecurityParam::setUserVerificationFlag),
};
constexpr VM_XML_TABLE(kProtocolSecurityParamXml, "ProtocolSecurityParamXml", ProtocolSecurityParam,
                       "ProtocolSecurityParam", kProtocolSecurityParamRows);

constexpr XmlRow kProtocolTypeRows[] = {
    xmlAttr("EnableFlag", &ProtocolType::getEnableFlag, &ProtocolType::setEnableFlag),
    xmlAttr("Protocol", &ProtocolType::getProtocol, &ProtocolType::setProtocol),
    xmlAttr("ProtocolName", &ProtocolType::getProtocolName, &ProtocolType::setProtocolName),
    xmlAttr("DefaultVersion", &ProtocolType::getDefaultVersion, &ProtocolType::setDefaultVersion),
    xmlList<ProtocolInfoXml, ProtocolType, &ProtocolType::getProtocolInfoList,
            &ProtocolType::setProtocolInfoList>("ProtocolInfoList"),
};
constexpr VM_XML_TABLE(kProtocolTypeXml, "ProtocolTypeXml", ProtocolType, "ProtocolType", kProtocolTypeRows);

constexpr XmlRow kProtocolTypeInfoRows[] = {
    xmlAttr("ProtocolName", &ProtocolTypeInfo::getProtocolName, &ProtocolTypeInfo::setProtocolName),
    xmlAttr("ProtocolId", &ProtocolTypeInfo::getProtocolId, &ProtocolTypeInfo::setProtocolId),
    xmlAttr("ConfigType", &ProtocolTypeInfo::getConfigType, &ProtocolTypeInfo::setConfigType),
    xmlAttr("Enable", &ProtocolTypeInfo::getEnable, &ProtocolTypeInfo::setEnable),
};
constexpr VM_XML_TABLE(kProtocolTypeInfoXml, "ProtocolTypeInfoXml", ProtocolTypeInfo, "ProtocolTypeInfo",
                       kProtocolTypeInfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(ProtocolConfigAbilityXml, kProtocolConfigAbilityXml)
VM_TABLE_MAPPER_DEFINE(ProtocolConfigParamXml, kProtocolConfigParamXml)
VM_TABLE_MAPPER_DEFINE(ProtocolConfigParamItemXml, kProtocolConfigParamItemXml)
VM_TABLE_MAPPER_DEFINE(ProtocolInfoXml, kProtocolInfoXml)
VM_TABLE_MAPPER_DEFINE(ProtocolSecurityParamXml, kProtocolSecurityParamXml)
VM_TABLE_MAPPER_DEFINE(ProtocolTypeXml, kProtocolTypeXml)
VM_TABLE_MAPPER_DEFINE(ProtocolTypeInfoXml, kProtocolTypeInfoXml)
