#include "xml/NetworkPrivilegeXml.h"

#include "xml/AudioCapabilityXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kAudioProcessInfoRows[] = {
    xmlAttr("ModuleId", &AudioProcessInfo::getModuleId, &AudioProcessInfo::setModuleId),
    xmlAttr("EnableFlag", &AudioProcessInfo::getEnableFlag, &AudioProcessInfo::setEnableFlag),
    xmlList<AudioProcessParamXml, AudioProcessInfo, &AudioProcessInfo::getProcessParamList,
            &AudioProcessInfo::setProcessParamList>("ProcessParamList"),
};
constexpr VM_XML_TABLE(kAudioProcessInfoXml, "AudioProcessInfoXml", AudioProcessInfo, "AudioProcessInfo",
                       kAudioProcessInfoRows);

constexpr XmlRow kDDNSInfoRows[] = {
    xmlAttr("DDNSProviderId", &DDNSInfo::getDDNSProviderId, &DDNSInfo::setDDNSProviderId),
    xmlAttr("DDNSHostName", &DDNSInfo::getDDNSHostName, &DDNSInfo::setDDNSHostName),
    xmlAttr("DDNSCommand", &DDNSInfo::getDDNSCommand, &DDNSInfo::setDDNSCommand),
};
constexpr VM_XML_TABLE(kDDNSInfoXml, "DDNSInfoXml", DDNSInfo, "DDNSInfo", kDDNSInfoRows);

constexpr XmlRow kAudioProcessAbilityRows[] = {
    xmlAttr("SupportFlag", &AudioProcessAbility::getSupportFlag, &AudioProcessAbility::setSupportFlag)
        .readAs(XmlRead::Strict),
};
constexpr VM_XML_TABLE(kAudioProcessAbilityXml, "AudioProcessAbilityXml", AudioProcessAbility,
                       "AudioProcessAbility", kAudioProcessAbilityRows, nullptr, nullptr, nullptr, true);

constexpr XmlRow kNetworkPrivilegeAbilityRows[] = {
    xmlAttr("SupportFlag", &NetworkPrivilegeAbility::getSupportFlag, &NetworkPrivilegeAbility::setSupportFlag)
        .readAs(XmlRead::Strict),
};
constexpr VM_XML_TABLE(kNetworkPrivilegeAbilityXml, "NetworkPrivilegeAbilityXml", NetworkPrivilegeAbility,
                       "NetworkPrivilegeAbility", kNetworkPrivilegeAbilityRows, nullptr, nullptr, nullptr,
                       true);
} // namespace

VM_TABLE_MAPPER_DEFINE(AudioProcessInfoXml, kAudioProcessInfoXml)
VM_TABLE_MAPPER_DEFINE(DDNSInfoXml, kDDNSInfoXml)
VM_TABLE_MAPPER_DEFINE(AudioProcessAbilityXml, kAudioProcessAbilityXml)
VM_TABLE_MAPPER_DEFINE(NetworkPrivilegeAbilityXml, kNetworkPrivilegeAbilityXml)
