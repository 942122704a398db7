#include "xml/WifiWorkingModeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/VideoDisplayRecords.h"

#include "xml/AudioCapabilityXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kWifiAbilityParamRows[] = {
    xmlAttr("SupportFlag", &WifiAbilityParam::getSupportFlag, &WifiAbilityParam::setSupportFlag),
    xmlAttr("WifiDeviceName", &WifiAbilityParam::getWifiDeviceName, &WifiAbilityParam::setWifiDeviceName),
    xmlAttr("WifiVersion", &WifiAbilityParam::getWifiVersion, &WifiAbilityParam::setWifiVersion),
    xmlList<SignalQualityXml, WifiAbilityParam, &WifiAbilityParam::getWifiSignalQualityList,
            &WifiAbilityParam::setWifiSignalQualityList>("WifiSignalQualityList"),
    xmlAttr("Group", &WifiAbilityParam::getGroup, &WifiAbilityParam::setGroup),
    xmlAttr("BitPosition", &WifiAbilityParam::getBitPosition, &WifiAbilityParam::setBitPosition),
    xmlAttr("WorkValue", &WifiAbilityParam::getWorkValue, &WifiAbilityParam::setWorkValue),
};
constexpr VM_XML_TABLE(kWifiAbilityParamXml, "WifiAbilityParamXml", WifiAbilityParam, "WifiAbilityParam",
                       kWifiAbilityParamRows);

constexpr XmlRow kWifiHotspotParamRows[] = {
    xmlAttr("SSID", &WifiHotspotParam::getSSID, &WifiHotspotParam::setSSID),
    xmlAttr("EncryptionType", &WifiHotspotParam::getEncryptionType, &WifiHotspotParam::setEncryptionType),
    xmlAttr("SignalQuality", &WifiHotspotParam::getSignalQuality, &WifiHotspotParam::setSignalQuality),
};
constexpr VM_XML_TABLE(kWifiHotspotParamXml, "WifiHotspotParamXml", WifiHotspotParam, "WifiHotspotParam",
                       kWifiHotspotParamRows);

constexpr XmlRow kWifiNetworkParamRows[] = {
    xmlAttr("IP", &WifiNetworkParam::getIP, &WifiNetworkParam::setIP),
    xmlAttr("SubnetMask", &WifiNetworkParam::getSubnetMask, &WifiNetworkParam::setSubnetMask),
    xmlAttr("Gateway", &WifiNetworkParam::getGateway, &WifiNetworkParam::setGateway),
    xmlAttr("PrimaryDNS", &WifiNetworkParam::getPrimaryDNS, &WifiNetworkParam::setPrimaryDNS),
    xmlAttr("SpareDNS", &WifiNetworkParam::getSpareDNS, &WifiNetworkParam::setSpareDNS),
};
constexpr VM_XML_TABLE(kWifiNetworkParamXml, "WifiNetworkParamXml", WifiNetworkParam, "WifiNetworkParam",
                       kWifiNetworkParamRows);

constexpr XmlRow kWifiParamRows[] = {
    xmlAttr("EnableFlag", &WifiParam::getEnableFlag, &WifiParam::setEnableFlag),
    xmlAttr("SSID", &WifiParam::getSSID, &WifiParam::setSSID),
    xmlAttr("Password", &WifiParam::getPassword, &WifiParam::setPassword),
    xmlAttr("UseDynamicIPFlag", &WifiParam::getUseDynamicIPFlag, &WifiParam::setUseDynamicIPFlag),
    xmlAttr("StaticIP", &WifiParam::getStaticIP, &WifiParam::setStaticIP),
    xmlAttr("SubnetMask", &WifiParam::getSubnetMask, &WifiParam::setSubnetMask),
    xmlAttr("Gateway", &WifiParam::getGateway, &WifiParam::setGateway),
    xmlAttr("DNS", &WifiParam::getDNS, &WifiParam::setDNS),
};
constexpr VM_XML_TABLE(kWifiParamXml, "WifiParamXml", WifiParam, "WifiParam", kWifiParamRows);

constexpr XmlRow kWifiStateParamRows[] = {
    xmlAttr("ConnectState", &WifiStateParam::getConnectState, &WifiStateParam::setConnectState),
    xmlAttr("SignalQuality", &WifiStateParam::getSignalQuality, &WifiStateParam::setSignalQuality),
};
constexpr VM_XML_TABLE(kWifiStateParamXml, "WifiStateParamXml", WifiStateParam, "WifiStateParam",
                       kWifiStateParamRows);

constexpr XmlRow kWindowModeInfoRows[] = {
    xmlAttr("WindowMode", &WindowModeInfo::getWindowMode, &WindowModeInfo::setWindowMode),
};
constexpr VM_XML_TABLE(kWindowModeInfoXml, "WindowModeInfoXml", WindowModeInfo, "WindowModeInfo",
                       kWindowModeInfoRows);

constexpr XmlRow kWorkingModeRows[] = {
    xmlAttr("ModeID", &WorkingMode::getModeID, &WorkingMode::setModeID),
    xmlAttr("ModeName", &WorkingMode::getModeName, &WorkingMode::setModeName),
};
constexpr VM_XML_TABLE(kWorkingModeXml, "WorkingModeXml", WorkingMode, "WorkingMode", kWorkingModeRows);

constexpr XmlRow kWorkingModeAbilityRows[] = {
    xmlList<WorkingModeXml, WorkingModeAbility, &WorkingModeAbility::getWorkingModeList,
            &WorkingModeAbility::setWorkingModeList>("WorkingModeList"),
};
constexpr VM_XML_TABLE(kWorkingModeAbilityXml, "WorkingModeAbilityXml", WorkingModeAbility,
                       "WorkingModeAbility", kWorkingModeAbilityRows);

constexpr XmlRow kWritePolicyRows[] = {
    xmlAttr("StoragePolicy", &WritePolicy::getStoragePolicy, &WritePolicy::setStoragePolicy),
    xmlAttr("RecordLengthMode", &WritePolicy::getRecordLengthMode, &WritePolicy::setRecordLengthMode),
    xmlAttr("RecordFileMaxSize", &WritePolicy::getRecordFileMaxSize, &WritePolicy::setRecordFileMaxSize),
    xmlAttr("RecordFileTime", &WritePolicy::getRecordFileTime, &WritePolicy::setRecordFileTime),
    xmlAttr("FileNameSuffix", &WritePolicy::getFileNameSuffix, &WritePolicy::setFileNameSuffix),
    xmlAttr("RecordFormatType", &WritePolicy::getRecordFormatType, &WritePolicy::setRecordFormatType),
};
constexpr VM_XML_TABLE(kWritePolicyXml, "WritePolicyXml", WritePolicy, "WritePolicy", kWritePolicyRows);

constexpr XmlRow kZMAParamRows[] = {
    xmlAttr("Zoom", &ZMAParam::getZoom, &ZMAParam::setZoom),
    xmlAttr("Magnify", &ZMAParam::getMagnify, &ZMAParam::setMagnify),
    xmlAttr("PanAngle", &ZMAParam::getPanAngle, &ZMAParam::setPanAngle),
    xmlAttr("TiltAngle", &ZMAParam::getTiltAngle, &ZMAParam::setTiltAngle),
};
constexpr VM_XML_TABLE(kZMAParamXml, "ZMAParamXml", ZMAParam, "ZMAParam", kZMAParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(WifiAbilityParamXml, kWifiAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(WifiHotspotParamXml, kWifiHotspotParamXml)
VM_TABLE_MAPPER_DEFINE(WifiNetworkParamXml, kWifiNetworkParamXml)
VM_TABLE_MAPPER_DEFINE(WifiParamXml, kWifiParamXml)
VM_TABLE_MAPPER_DEFINE(WifiStateParamXml, kWifiStateParamXml)
VM_TABLE_MAPPER_DEFINE(WindowModeInfoXml, kWindowModeInfoXml)
VM_TABLE_MAPPER_DEFINE(WorkingModeXml, kWorkingModeXml)
VM_TABLE_MAPPER_DEFINE(WorkingModeAbilityXml, kWorkingModeAbilityXml)
VM_TABLE_MAPPER_DEFINE(WritePolicyXml, kWritePolicyXml)
VM_TABLE_MAPPER_DEFINE(ZMAParamXml, kZMAParamXml)
