#include "xml/NetworkParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include "xml/SingleValueXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kMulticastInfoRows[] = {
    xmlAttr("DeviceId", &MulticastInfo::getDeviceId, &MulticastInfo::setDeviceId),
    xmlAttr("DeviceType", &MulticastInfo::getDeviceType, &MulticastInfo::setDeviceType),
    xmlAttr("ManufacturerName", &MulticastInfo::getManufacturerName, &MulticastInfo::setManufacturerName),
    xmlAttr("ProductModel", &MulticastInfo::getProductModel, &MulticastInfo::setProductModel),
    xmlAttr("MACAddress", &MulticastInfo::getMACAddress, &MulticastInfo::setMACAddress),
    xmlAttr("BarCode", &MulticastInfo::getBarCode, &MulticastInfo::setBarCode),
    xmlAttr("HardwareVer", &MulticastInfo::getHardwareVer, &MulticastInfo::setHardwareVer),
    xmlAttr("SoftwareVer", &MulticastInfo::getSoftwareVer, &MulticastInfo::setSoftwareVer),
    xmlAttr("DeviceIP", &MulticastInfo::getDeviceIP, &MulticastInfo::setDeviceIP),
    xmlAttr("SubnetMask", &MulticastInfo::getSubnetMask, &MulticastInfo::setSubnetMask),
    xmlAttr("Gateway", &MulticastInfo::getGateway, &MulticastInfo::setGateway),
    xmlAttr("PreferredDNSIp", &MulticastInfo::getPreferredDNSIp, &MulticastInfo::setPreferredDNSIp),
    xmlAttr("ControlPort", &MulticastInfo::getControlPort, &MulticastInfo::setControlPort),
};
constexpr VM_XML_TABLE(kMulticastInfoXml, "MulticastInfoXml", MulticastInfo, "MulticastInfo",
                       kMulticastInfoRows);

constexpr XmlRow kMTUParamRows[] = {
    xmlAttr("MTUValue", &MTUParam::getMTUValue, &MTUParam::setMTUValue),
};
constexpr VM_XML_TABLE(kMTUParamXml, "MTUParamXml", MTUParam, "MTUParam", kMTUParamRows);

constexpr XmlRow kMulticastParamRows[] = {
    xmlAttr("MulticastEnableFlag", &MulticastParam::getMulticastEnableFlag,
            &MulticastParam::setMulticastEnableFlag),
    xmlAttr("MulticastPort", &MulticastParam::getMulticastPort, &MulticastParam::setMulticastPort),
    xmlAttr("MulticastInterval", &MulticastParam::getMulticastInterval,
            &MulticastParam::setMulticastInterval),
    xmlAttr("MulticastHostIP", &MulticastParam::getMulticastHostIP, &MulticastParam::setMulticastHostIP),
    xmlAttr("MulticastIPProtoVer", &MulticastParam::getMulticastIPProtoVer,
            &MulticastParam::setMulticastIPProtoVer),
};
constexpr VM_XML_TABLE(kMulticastParamXml, "MulticastParamXml", MulticastParam, "MulticastParam",
                       kMulticastParamRows);

constexpr XmlRow kNetworkAbilityRows[] = {
    xmlAttr("NetworkCardNum", &NetworkAbility::getNetworkCardNum, &NetworkAbility::setNetworkCardNum),
    xmlList<NetworkCardAbilityXml, NetworkAbility, &NetworkAbility::getNetworkCardAbilityList,
            &NetworkAbility::setNetworkCardAbilityList>("NetworkCardAbilityList"),
};
constexpr VM_XML_TABLE(kNetworkAbilityXml, "NetworkAbilityXml", NetworkAbility, "NetworkAbility",
                       kNetworkAbilityRows);

constexpr XmlRow kNetworkCardAbilityRows[] = {
    xmlAttr("NetWorkCardId", &NetworkCardAbility::getNetWorkCardId, &NetworkCardAbility::setNetWorkCardId),
    xmlAttr("NetWorkCardType", &NetworkCardAbility::getNetWorkCardType,
            &NetworkCardAbility::setNetWorkCardType),
    xmlAttr("NetWorkCardName", &NetworkCardAbility::getNetWorkCardName,
            &NetworkCardAbility::setNetWorkCardName),
    xmlAttr("Description", &NetworkCardAbility::getDescription, &NetworkCardAbility::setDescription),
    xmlAttr("SupportAlarm", &NetworkCardAbility::getSupportAlarm, &NetworkCardAbility::setSupportAlarm),
    xmlAttr("SupportIPConfigFlag", &NetworkCardAbility::getSupportIPConfigFlag,
            &NetworkCardAbility::setSupportIPConfigFlag),
    xmlAttr("SupportDHCPServerFlag", &NetworkCardAbility::getSupportDHCPServerFlag,
            &NetworkCardAbility::setSupportDHCPServerFlag),
    xmlAttr("SupportDHCPClientFlag", &NetworkCardAbility::getSupportDHCPClientFlag,
            &NetworkCardAbility::setSupportDHCPClientFlag),
    xmlAttr("SupportDNSConfigFlag", &NetworkCardAbility::getSupportDNSConfigFlag,
            &NetworkCardAbility::setSupportDNSConfigFlag),
    xmlAttr("SupportPOEConfigFlag", &NetworkCardAbility::getSupportPOEConfigFlag,
            &NetworkCardAbility::setSupportPOEConfigFlag),
};
constexpr VM_XML_TABLE(kNetworkCardAbilityXml, "NetworkCardAbilityXml", NetworkCardAbility,
                       "NetworkCardAbility", kNetworkCardAbilityRows);

constexpr XmlRow kNetworkCardStatusRows[] = {
    xmlAttr("NetworkCardId", &NetworkCardStatus::getNetworkCardId, &NetworkCardStatus::setNetworkCardId),
    xmlAttr("ConnectStatus", &NetworkCardStatus::getConnectStatus, &NetworkCardStatus::setConnectStatus),
    xmlAttr("Speed", &NetworkCardStatus::getSpeed, &NetworkCardStatus::setSpeed),
    xmlAttr("IPConflictedFlag", &NetworkCardStatus::getIPConflictedFlag,
            &NetworkCardStatus::setIPConflictedFlag),
    xmlAttr("State", &NetworkCardStatus::getState, &NetworkCardStatus::setState),
};
constexpr VM_XML_TABLE(kNetworkCardStatusXml, "NetworkCardStatusXml", NetworkCardStatus, "NetworkCardStatus",
                       kNetworkCardStatusRows);

constexpr XmlRow kNetworkParamRows[] = {
    xmlAttr("NetworkCardId", &NetworkParam::getNetworkCardId, &NetworkParam::setNetworkCardId),
    xmlAttr("WorkingType", &NetworkParam::getWorkingType, &NetworkParam::setWorkingType),
    xmlAttr("AutoGetIpFlag", &NetworkParam::getAutoGetIpFlag, &NetworkParam::setAutoGetIpFlag),
    xmlAttr("DhcpIp", &NetworkParam::getDhcpIp, &NetworkParam::setDhcpIp),
    xmlAttr("LocalIp", &NetworkParam::getLocalIp, &NetworkParam::setLocalIp),
    xmlAttr("LocalSubnetMask", &NetworkParam::getLocalSubnetMask, &NetworkParam::setLocalSubnetMask),
    xmlAttr("Gateway", &NetworkParam::getGateway, &NetworkParam::setGateway),
    xmlAttr("AutoGetDNSFlag", &NetworkParam::getAutoGetDNSFlag, &NetworkParam::setAutoGetDNSFlag),
    xmlAttr("PrimaryDNSIp", &NetworkParam::getPrimaryDNSIp, &NetworkParam::setPrimaryDNSIp),
    xmlAttr("SpareDNSIp", &NetworkParam::getSpareDNSIp, &NetworkParam::setSpareDNSIp),
    xmlAttr("IPProtoVer", &NetworkParam::getIPProtoVer, &NetworkParam::setIPProtoVer),
};
constexpr VM_XML_TABLE(kNetworkParamXml, "NetworkParamXml", NetworkParam, "NetworkParam", kNetworkParamRows);

constexpr XmlRow kNTPParamRows[] = {
    xmlAttr("NTPEnableFlag", &NTPParam::getNTPEnableFlag, &NTPParam::setNTPEnableFlag),
    xmlAttr("NTPIp", &NTPParam::getNTPIp, &NTPParam::setNTPIp),
    xmlAttr("NTPPort", &NTPParam::getNTPPort, &NTPParam::setNTPPort),
    xmlAttr("NTPRunTime", &NTPParam::getNTPRunTime, &NTPParam::setNTPRunTime),
    xmlAttr("IPProtoVer", &NTPParam::getIPProtoVer, &NTPParam::setIPProtoVer),
};
constexpr VM_XML_TABLE(kNTPParamXml, "NTPParamXml", NTPParam, "NTPParam", kNTPParamRows);

constexpr XmlRow kPPPoEParamRows[] = {
    xmlAttr("PPPoEEnableFlag", &PPPoEParam::getPPPoEEnableFlag, &PPPoEParam::setPPPoEEnableFlag),
    xmlAttr("PPPoEUserName", &PPPoEParam::getPPPoEUserName, &PPPoEParam::setPPPoEUserName),
    xmlAttr("PPPoEPassword", &PPPoEParam::getPPPoEPassword, &PPPoEParam::setPPPoEPassword),
};
constexpr VM_XML_TABLE(kPPPoEParamXml, "PPPoEParamXml", PPPoEParam, "PPPoEParam", kPPPoEParamRows);

// Shares the "Id"-only item rows.
constexpr XmlTable kNetIdXml{"NetIdXml", NetId::kTypeId, "NetId", xmlIdOnlyTable<NetId>().rows,
                             xmlIdOnlyTable<NetId>().rowCount};
} // namespace

VM_TABLE_MAPPER_DEFINE(MulticastInfoXml, kMulticastInfoXml)
VM_TABLE_MAPPER_DEFINE(MTUParamXml, kMTUParamXml)
VM_TABLE_MAPPER_DEFINE(MulticastParamXml, kMulticastParamXml)
VM_TABLE_MAPPER_DEFINE(NetworkAbilityXml, kNetworkAbilityXml)
VM_TABLE_MAPPER_DEFINE(NetworkCardAbilityXml, kNetworkCardAbilityXml)
VM_TABLE_MAPPER_DEFINE(NetworkCardStatusXml, kNetworkCardStatusXml)
VM_TABLE_MAPPER_DEFINE(NetworkParamXml, kNetworkParamXml)
VM_TABLE_MAPPER_DEFINE(NTPParamXml, kNTPParamXml)
VM_TABLE_MAPPER_DEFINE(PPPoEParamXml, kPPPoEParamXml)
VM_TABLE_MAPPER_DEFINE(NetIdXml, kNetIdXml)
