#include "xml/BlindBackupXml.h"

#include "xml/VideoCapabilityConfigXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kBroadcastParamRows[] = {
    xmlAttr("BroadcastEnableFlag", &BroadcastParam::getBroadcastEnableFlag,
            &BroadcastParam::setBroadcastEnableFlag),
    xmlAttr("BroadcastPort", &BroadcastParam::getBroadcastPort, &BroadcastParam::setBroadcastPort),
    xmlAttr("BroadcastInterval", &BroadcastParam::getBroadcastInterval,
            &BroadcastParam::setBroadcastInterval),
    xmlAttr("ReserveValue1", &BroadcastParam::getReserveValue1, &BroadcastParam::setReserveValue1),
    xmlAttr("ReserveValue2", &BroadcastParam::getReserveValue2, &BroadcastParam::setReserveValue2),
    xmlAttr("ReserveValue3", &BroadcastParam::getReserveValue3, &BroadcastParam::setReserveValue3),
};
constexpr VM_XML_TABLE(kBroadcastParamXml, "BroadcastParamXml", BroadcastParam, "BroadcastParam",
                       kBroadcastParamRows);

constexpr XmlRow kBonjourServiceParamRows[] = {
    xmlAttr("BonjourEnableFlag", &BonjourServiceParam::getBonjourEnableFlag,
            &BonjourServiceParam::setBonjourEnableFlag),
};
constexpr VM_XML_TABLE(kBonjourServiceParamXml, "BonjourServiceParamXml", BonjourServiceParam,
                       "BonjourServiceParam", kBonjourServiceParamRows);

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

constexpr XmlRow kBitrateTypeRows[] = {
    xmlAttr("BitrateTypeId", &BitrateType::getBitrateTypeId, &BitrateType::setBitrateTypeId),
    xmlAttr("BitrateTypeName", &BitrateType::getBitrateTypeName, &BitrateType::setBitrateTypeName),
};
constexpr VM_XML_TABLE(kBitrateTypeXml, "BitrateTypeXml", BitrateType, "BitrateType", kBitrateTypeRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(BroadcastParamXml, kBroadcastParamXml)
VM_TABLE_MAPPER_DEFINE(BonjourServiceParamXml, kBonjourServiceParamXml)
VM_TABLE_MAPPER_DEFINE(BlindAbilityXml, kBlindAbilityXml)
VM_TABLE_MAPPER_DEFINE(BlindAbilityConfigureXml, kBlindAbilityConfigureXml)
VM_TABLE_MAPPER_DEFINE(BitrateTypeXml, kBitrateTypeXml)
