#include "xml/DDNSCommunicationXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmLogDataRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceConfigProductRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceSettingRecords.h"
#include "domain/records/WorkStateStatisticRecords.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kCommunicationParamRows[] = {
    xmlAttr("IPProtoFlag", &CommunicationParam::getIPProtoFlag, &CommunicationParam::setIPProtoFlag),
};
constexpr VM_XML_TABLE(kCommunicationParamXml, "CommunicationParamXml", CommunicationParam,
                       "CommunicationParam", kCommunicationParamRows);

constexpr XmlRow kConfigChangeFlagRows[] = {
    xmlAttr("AlarmInputChangeFlag", &ConfigChangeFlag::getAlarmInputChangeFlag,
            &ConfigChangeFlag::setAlarmInputChangeFlag),
    xmlAttr("CameraMaskChangeFlag", &ConfigChangeFlag::getCameraMaskChangeFlag,
            &ConfigChangeFlag::setCameraMaskChangeFlag),
    xmlAttr("MotionDetectChangeFlag", &ConfigChangeFlag::getMotionDetectChangeFlag,
            &ConfigChangeFlag::setMotionDetectChangeFlag),
};
constexpr VM_XML_TABLE(kConfigChangeFlagXml, "ConfigChangeFlagXml", ConfigChangeFlag, "ConfigChangeFlag",
                       kConfigChangeFlagRows);

constexpr XmlRow kCpuStatisticRows[] = {
    xmlAttr("CpuPercent", &CpuStatistic::getCpuPercent, &CpuStatistic::setCpuPercent),
    xmlAttr("CpuStatus", &CpuStatistic::getCpuStatus, &CpuStatistic::setCpuStatus),
};
constexpr VM_XML_TABLE(kCpuStatisticXml, "CpuStatisticXml", CpuStatistic, "CpuStatistic", kCpuStatisticRows);

constexpr XmlRow kCWMPParamRows[] = {
    xmlAttr("ACSUrl", &CWMPParam::getACSUrl, &CWMPParam::setACSUrl),
    xmlAttr("ACSIP", &CWMPParam::getACSIP, &CWMPParam::setACSIP),
    xmlAttr("ACSPort", &CWMPParam::getACSPort, &CWMPParam::setACSPort),
    xmlAttr("ACSUserName", &CWMPParam::getACSUserName, &CWMPParam::setACSUserName),
    xmlAttr("ACSPassword", &CWMPParam::getACSPassword, &CWMPParam::setACSPassword),
    xmlAttr("CPEUserName", &CWMPParam::getCPEUserName, &CWMPParam::setCPEUserName),
    xmlAttr("CPEPassword", &CWMPParam::getCPEPassword, &CWMPParam::setCPEPassword),
    xmlAttr("CPEListenPort", &CWMPParam::getCPEListenPort, &CWMPParam::setCPEListenPort),
    xmlAttr("CPERegisterID", &CWMPParam::getCPERegisterID, &CWMPParam::setCPERegisterID),
    xmlAttr("InformPeriodic", &CWMPParam::getInformPeriodic, &CWMPParam::setInformPeriodic),
};
constexpr VM_XML_TABLE(kCWMPParamXml, "CWMPParamXml", CWMPParam, "CWMPParam", kCWMPParamRows);

constexpr XmlRow kDDNSParamRows[] = {
    xmlAttr("DDNSEnableFlag", &DDNSParam::getDDNSEnableFlag, &DDNSParam::setDDNSEnableFlag),
    xmlAttr("DDNSProviderId", &DDNSParam::getDDNSProviderId, &DDNSParam::setDDNSProviderId),
    xmlAttr("DDNSAccounts", &DDNSParam::getDDNSAccounts, &DDNSParam::setDDNSAccounts),
    xmlAttr("DDNSDomainName", &DDNSParam::getDDNSDomainName, &DDNSParam::setDDNSDomainName),
    xmlAttr("DDNSPassword", &DDNSParam::getDDNSPassword, &DDNSParam::setDDNSPassword),
    xmlAttr("DDNSNetworkCardName", &DDNSParam::getDDNSNetworkCardName, &DDNSParam::setDDNSNetworkCardName),
};
constexpr VM_XML_TABLE(kDDNSParamXml, "DDNSParamXml", DDNSParam, "DDNSParam", kDDNSParamRows);

constexpr XmlRow kDDNSProviderRows[] = {
    xmlAttr("ProviderId", &DDNSProvider::getProviderId, &DDNSProvider::setProviderId).readAs(XmlRead::Strict),
    xmlAttr("ProviderName", &DDNSProvider::getProviderName, &DDNSProvider::setProviderName)
        .readAs(XmlRead::Strict),
    xmlAttr("HostName", &DDNSProvider::getHostName, &DDNSProvider::setHostName).readAs(XmlRead::Strict),
};
constexpr VM_XML_TABLE(kDDNSProviderXml, "DDNSProviderXml", DDNSProvider, "DDNSProvider", kDDNSProviderRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CommunicationParamXml, kCommunicationParamXml)
VM_TABLE_MAPPER_DEFINE(ConfigChangeFlagXml, kConfigChangeFlagXml)
VM_TABLE_MAPPER_DEFINE(CpuStatisticXml, kCpuStatisticXml)
VM_TABLE_MAPPER_DEFINE(CWMPParamXml, kCWMPParamXml)
VM_TABLE_MAPPER_DEFINE(DDNSParamXml, kDDNSParamXml)
VM_TABLE_MAPPER_DEFINE(DDNSProviderXml, kDDNSProviderXml)
