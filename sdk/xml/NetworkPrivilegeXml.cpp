#include "xml/NetworkPrivilegeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"

#include "xml/AudioCapabilityXml.h"
#include "xml/PartionalDeviceXml.h"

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

constexpr XmlRow kNetworkPrivilegeInfoRows[] = {
    xmlAttr("EnableFlag", &NetworkPrivilegeInfo::getEnableFlag, &NetworkPrivilegeInfo::setEnableFlag)
        .readAs(XmlRead::Strict),
    xmlAttr("WorkMode", &NetworkPrivilegeInfo::getWorkMode, &NetworkPrivilegeInfo::setWorkMode)
        .readAs(XmlRead::Strict),
    xmlList<IpRangeInfoXml, NetworkPrivilegeInfo, &NetworkPrivilegeInfo::getIPBlackList,
            &NetworkPrivilegeInfo::setIPBlackList>("IPBlackList", XmlChild::RequireAll)
        .checked(),
    xmlList<IpRangeInfoXml, NetworkPrivilegeInfo, &NetworkPrivilegeInfo::getIPWhiteList,
            &NetworkPrivilegeInfo::setIPWhiteList>("IPWhiteList", XmlChild::RequireAll)
        .checked(),
};
constexpr VM_XML_TABLE(kNetworkPrivilegeInfoXml, "NetworkPrivilegeInfoXml", NetworkPrivilegeInfo,
                       "NetworkPrivilegeInfo", kNetworkPrivilegeInfoRows, nullptr, nullptr, nullptr, true);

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
VM_TABLE_MAPPER_DEFINE(NetworkPrivilegeInfoXml, kNetworkPrivilegeInfoXml)
VM_TABLE_MAPPER_DEFINE(NetworkPrivilegeAbilityXml, kNetworkPrivilegeAbilityXml)
