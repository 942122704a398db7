#include "xml/AlarmPushXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicySourcePushRecords.h"
#include "domain/records/AlarmSettingRecords.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
constexpr XmlRow kSwitchRows[] = {
    xmlAttr("AlarmPushFlag", &AlarmPushSwitchParam::getAlarmPushFlag, &AlarmPushSwitchParam::setAlarmPushFlag),
};
constexpr VM_XML_TABLE(kSwitchXml, "AlarmPushSwitchParamXml", AlarmPushSwitchParam, "AlarmPushSwitchParam",
                       kSwitchRows);

using Server = AlarmPushServerAddress;
constexpr XmlRow kServerRows[] = {
    xmlAttr("ApiKey", &Server::getApiKey, &Server::setApiKey),
    xmlAttr("AlarmServerDNS", &Server::getAlarmServerDNS, &Server::setAlarmServerDNS),
};
constexpr VM_XML_TABLE(kServerXml, "AlarmPushServerAddressXml", Server, "AlarmPushServerAddress", kServerRows);

using Push = AlarmPushParam;
constexpr XmlRow kPushRows[] = {
    xmlAttr("ChannelID", &Push::getChannelID, &Push::setChannelID),
    xmlAttr("SystemType", &Push::getSystemType, &Push::setSystemType),
};
constexpr VM_XML_TABLE(kPushXml, "AlarmPushParamXml", Push, "AlarmPushParam", kPushRows);

using Tokens = AppTokenList;
constexpr XmlRow kTokenRows[] = {
    xmlList<AlarmPushParamXml, Tokens, &Tokens::getAppTokenList, &Tokens::setAppTokenList>("AppTokenList"),
};
constexpr VM_XML_TABLE(kTokenXml, "AppTokenListXml", Tokens, "AppTokenList", kTokenRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(AlarmPushSwitchParamXml, kSwitchXml)
VM_TABLE_MAPPER_DEFINE(AlarmPushServerAddressXml, kServerXml)
VM_TABLE_MAPPER_DEFINE(AlarmPushParamXml, kPushXml)
VM_TABLE_MAPPER_DEFINE(AppTokenListXml, kTokenXml)
