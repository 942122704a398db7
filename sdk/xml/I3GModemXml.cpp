#include "xml/I3GModemXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/NetworkServerSecurityRecords.h"
#include "domain/records/NetworkSettingRecords.h"

#include "xml/ScheduleTimeXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kI3GAbilityParamRows[] = {
    xmlAttr("SupportFlag", &I3GAbilityParam::getSupportFlag, &I3GAbilityParam::setSupportFlag),
    xmlAttr("GDeviceName", &I3GAbilityParam::getGDeviceName, &I3GAbilityParam::setGDeviceName),
};
constexpr VM_XML_TABLE(kI3GAbilityParamXml, "I3GAbilityParamXml", I3GAbilityParam, "I3GAbilityParam",
                       kI3GAbilityParamRows);

constexpr XmlRow kI3GMessageConnectPolicyParamRows[] = {
    xmlAttr("EnableFlag", &I3GMessageConnectPolicyParam::getEnableFlag,
            &I3GMessageConnectPolicyParam::setEnableFlag),
    xmlAttr("ConnectMessagePhoneNO", &I3GMessageConnectPolicyParam::getConnectMessagePhoneNO,
            &I3GMessageConnectPolicyParam::setConnectMessagePhoneNO),
    xmlAttr("ConnectMessageContent", &I3GMessageConnectPolicyParam::getConnectMessageContent,
            &I3GMessageConnectPolicyParam::setConnectMessageContent),
    xmlAttr("DisconnectMessagePhoneNO", &I3GMessageConnectPolicyParam::getDisconnectMessagePhoneNO,
            &I3GMessageConnectPolicyParam::setDisconnectMessagePhoneNO),
    xmlAttr("DisconnectMessageContent", &I3GMessageConnectPolicyParam::getDisconnectMessageContent,
            &I3GMessageConnectPolicyParam::setDisconnectMessageContent),
};
constexpr VM_XML_TABLE(kI3GMessageConnectPolicyParamXml, "I3GMessageConnectPolicyParamXml",
                       I3GMessageConnectPolicyParam, "I3GMessageConnectPolicyParam",
                       kI3GMessageConnectPolicyParamRows);

constexpr XmlRow kI3GNetworkParamRows[] = {
    xmlAttr("IP", &I3GNetworkParam::getIP, &I3GNetworkParam::setIP),
    xmlAttr("SubnetMask", &I3GNetworkParam::getSubnetMask, &I3GNetworkParam::setSubnetMask),
    xmlAttr("Gateway", &I3GNetworkParam::getGateway, &I3GNetworkParam::setGateway),
    xmlAttr("PrimaryDNS", &I3GNetworkParam::getPrimaryDNS, &I3GNetworkParam::setPrimaryDNS),
    xmlAttr("SpareDNS", &I3GNetworkParam::getSpareDNS, &I3GNetworkParam::setSpareDNS),
};
constexpr VM_XML_TABLE(kI3GNetworkParamXml, "I3GNetworkParamXml", I3GNetworkParam, "I3GNetworkParam",
                       kI3GNetworkParamRows);

constexpr XmlRow kI3GPolicyParamRows[] = {
    xmlAttr("EnableFlag", &I3GPolicyParam::getEnableFlag, &I3GPolicyParam::setEnableFlag),
    xmlRecord<I3GMessageConnectPolicyParamXml, I3GPolicyParam,
              &I3GPolicyParam::getI3GMessageConnectPolicyParam,
              &I3GPolicyParam::setI3GMessageConnectPolicyParam>("I3GMessageConnectPolicyParam"),
    xmlRecord<I3GTimeConnectPolicyParamXml, I3GPolicyParam, &I3GPolicyParam::getI3GTimeConnectPolicyParam,
              &I3GPolicyParam::setI3GTimeConnectPolicyParam>("I3GTimeConnectPolicyParam"),
};
constexpr VM_XML_TABLE(kI3GPolicyParamXml, "I3GPolicyParamXml", I3GPolicyParam, "I3GPolicyParam",
                       kI3GPolicyParamRows);

constexpr XmlRow kI3GStateParamRows[] = {
    xmlAttr("ConnectState", &I3GStateParam::getConnectState, &I3GStateParam::setConnectState),
    xmlAttr("Operator", &I3GStateParam::getOperator, &I3GStateParam::setOperator),
    xmlAttr("NetType", &I3GStateParam::getNetType, &I3GStateParam::setNetType),
    xmlAttr("SignalQuality", &I3GStateParam::getSignalQuality, &I3GStateParam::setSignalQuality),
    xmlAttr("SIMState", &I3GStateParam::getSIMState, &I3GStateParam::setSIMState),
};
constexpr VM_XML_TABLE(kI3GStateParamXml, "I3GStateParamXml", I3GStateParam, "I3GStateParam",
                       kI3GStateParamRows);

constexpr XmlRow kI3GTimeConnectPolicyParamRows[] = {
    xmlAttr("EnableFlag", &I3GTimeConnectPolicyParam::getEnableFlag,
            &I3GTimeConnectPolicyParam::setEnableFlag),
    xmlAttr("OnlineMode", &I3GTimeConnectPolicyParam::getOnlineMode,
            &I3GTimeConnectPolicyParam::setOnlineMode),
    xmlRecord<ScheduleTimeParamXml, I3GTimeConnectPolicyParam,
              &I3GTimeConnectPolicyParam::getScheduleTimeParam,
              &I3GTimeConnectPolicyParam::setScheduleTimeParam>("ScheduleTimeParam"),
};
constexpr VM_XML_TABLE(kI3GTimeConnectPolicyParamXml, "I3GTimeConnectPolicyParamXml",
                       I3GTimeConnectPolicyParam, "I3GTimeConnectPolicyParam",
                       kI3GTimeConnectPolicyParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(I3GAbilityParamXml, kI3GAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(I3GMessageConnectPolicyParamXml, kI3GMessageConnectPolicyParamXml)
VM_TABLE_MAPPER_DEFINE(I3GNetworkParamXml, kI3GNetworkParamXml)
VM_TABLE_MAPPER_DEFINE(I3GPolicyParamXml, kI3GPolicyParamXml)
VM_TABLE_MAPPER_DEFINE(I3GStateParamXml, kI3GStateParamXml)
VM_TABLE_MAPPER_DEFINE(I3GTimeConnectPolicyParamXml, kI3GTimeConnectPolicyParamXml)
