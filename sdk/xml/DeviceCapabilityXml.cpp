#include "xml/DeviceCapabilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/NetworkServiceRecords.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Ddns = VarnekDDNSParam;
constexpr XmlRow kDdnsRows[] = {
    xmlAttr("DDNSEnableFlag", &Ddns::getDDNSEnableFlag, &Ddns::setDDNSEnableFlag),
    xmlAttr("DDNSDomainName", &Ddns::getDDNSDomainName, &Ddns::setDDNSDomainName),
    xmlAttr("NetWorkCardName", &Ddns::getNetWorkCardName, &Ddns::setNetWorkCardName),
};
constexpr VM_XML_TABLE(kDdnsXml, "VarnekDDNSParamXml", Ddns, "VarnekDDNSParam", kDdnsRows);

using DdnsAbility = VarnekDDNSAbility;
constexpr XmlRow kDdnsAbilityRows[] = {
    xmlAttr("IsSupportVarnekDDNS", &DdnsAbility::getIsSupportVarnekDDNS, &DdnsAbility::setIsSupportVarnekDDNS),
    xmlAttr("VarnekDDNSHostName", &DdnsAbility::getVarnekDDNSHostName, &DdnsAbility::setVarnekDDNSHostName),
};
constexpr VM_XML_TABLE(kDdnsAbilityXml, "VarnekDDNSAbilityXml", DdnsAbility, "VarnekDDNSAbility",
                       kDdnsAbilityRows);

using Software = SoftwareCapability;
constexpr XmlRow kSoftwareRows[] = {
    xmlAttr("LoginUserMaxNum", &Software::getLoginUserMaxNum, &Software::setLoginUserMaxNum),
    xmlAttr("PreviewMaxNum", &Software::getPreviewMaxNum, &Software::setPreviewMaxNum),
    xmlAttr("PlaybackMaxNum", &Software::getPlaybackMaxNum, &Software::setPlaybackMaxNum),
    xmlValues("SupportFunctionList", "SupportFunction", &Software::getSupportFunctionList,
              &Software::setSupportFunctionList),
};
constexpr VM_XML_TABLE(kSoftwareXml, "SoftwareCapabilityXml", Software, "SoftwareCapability", kSoftwareRows);

using Hardware = HardwareCapability;
constexpr XmlRead Go = XmlRead::StrictGoOn;
constexpr XmlRead L = XmlRead::Logged;
constexpr XmlRow kHardwareRows[] = {
    xmlAttr("ChannelNum", &Hardware::getChannelNum, &Hardware::setChannelNum).readAs(Go),
    xmlAttr("AudioInNum", &Hardware::getAudioInNum, &Hardware::setAudioInNum).readAs(Go),
    xmlAttr("SoundChannelType", &Hardware::getSoundChannelType, &Hardware::setSoundChannelType).readAs(Go),
    xmlAttr("AudioOutNum", &Hardware::getAudioOutNum, &Hardware::setAudioOutNum).readAs(Go),
    xmlAttr("AlarmInNum", &Hardware::getAlarmInNum, &Hardware::setAlarmInNum).readAs(Go),
    xmlAttr("AlarmOutNum", &Hardware::getAlarmOutNum, &Hardware::setAlarmOutNum).readAs(Go),
    xmlAttr("RS485Num", &Hardware::getRS485Num, &Hardware::setRS485Num).readAs(Go),
    xmlAttr("RS232Num", &Hardware::getRS232Num, &Hardware::setRS232Num).readAs(Go),
    xmlAttr("WireNetworkNum", &Hardware::getWireNetworkNum, &Hardware::setWireNetworkNum).readAs(Go),
    xmlAttr("USBNum", &Hardware::getUSBNum, &Hardware::setUSBNum).readAs(Go),
    xmlAttr("SDNum", &Hardware::getSDNum, &Hardware::setSDNum).readAs(Go),
    xmlAttr("HardDiskNum", &Hardware::getHardDiskNum, &Hardware::setHardDiskNum).readAs(Go),
    xmlAttr("WiFiEnable", &Hardware::getWiFiEnable, &Hardware::setWiFiEnable).readAs(L),
    xmlAttr("POEEnable", &Hardware::getPOEEnable, &Hardware::setPOEEnable).readAs(L),
    xmlAttr("IREnable", &Hardware::getIREnable, &Hardware::setIREnable).readAs(L),
    xmlAttr("PIREnable", &Hardware::getPIREnable, &Hardware::setPIREnable).readAs(L),
    xmlAttr("BNCEnable", &Hardware::getBNCEnable, &Hardware::setBNCEnable).readAs(L),
    xmlAttr("InternalPTZEnable", &Hardware::getInternalPTZEnable, &Hardware::setInternalPTZEnable).readAs(L),
};
constexpr VM_XML_TABLE(kHardwareXml, "HardwareCapabilityXml", Hardware, "HardwareCapability", kHardwareRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(VarnekDDNSParamXml, kDdnsXml)
VM_TABLE_MAPPER_DEFINE(VarnekDDNSAbilityXml, kDdnsAbilityXml)
VM_TABLE_MAPPER_DEFINE(SoftwareCapabilityXml, kSoftwareXml)
VM_TABLE_MAPPER_DEFINE(HardwareCapabilityXml, kHardwareXml)
