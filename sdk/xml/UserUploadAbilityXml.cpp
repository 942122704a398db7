#include "xml/UserUploadAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/StorageUploadRecords.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kUserDefineParamItemRows[] = {
    xmlAttr("ParamItemType", &UserDefineParamItem::getParamItemType, &UserDefineParamItem::setParamItemType),
    xmlAttr("ParamItemValue", &UserDefineParamItem::getParamItemValue,
            &UserDefineParamItem::setParamItemValue),
};
constexpr VM_XML_TABLE(kUserDefineParamItemXml, "UserDefineParamItemXml", UserDefineParamItem,
                       "UserDefineParamItem", kUserDefineParamItemRows);

constexpr XmlRow kUserDefineParamRows[] = {
    xmlAttr("ParamType", &UserDefineParam::getParamType, &UserDefineParam::setParamType),
    xmlList<UserDefineParamItemXml, UserDefineParam, &UserDefineParam::getParamItemList,
            &UserDefineParam::setParamItemList>("ParamItemList"),
};
constexpr VM_XML_TABLE(kUserDefineParamXml, "UserDefineParamXml", UserDefineParam, "UserDefineParam",
                       kUserDefineParamRows);

constexpr XmlRow kUserRows[] = {
    xmlAttr("SourceId", &User::getSourceId, &User::setSourceId),
    xmlAttr("IP", &User::getIP, &User::setIP),
    xmlAttr("Port", &User::getPort, &User::setPort),
    xmlAttr("UserName", &User::getUserName, &User::setUserName),
    xmlAttr("Password", &User::getPassword, &User::setPassword),
};
constexpr VM_XML_TABLE(kUserXml, "UserXml", User, "User", kUserRows);

constexpr XmlRow kUpnpServiceParamRows[] = {
    xmlAttr("UpnpEnableFlag", &UpnpServiceParam::getUpnpEnableFlag, &UpnpServiceParam::setUpnpEnableFlag),
};
constexpr VM_XML_TABLE(kUpnpServiceParamXml, "UpnpServiceParamXml", UpnpServiceParam, "UpnpServiceParam",
                       kUpnpServiceParamRows);

constexpr XmlRow kUploadPolicyRows[] = {
    xmlAttr("UploadEnableFlag", &UploadPolicy::getUploadEnableFlag, &UploadPolicy::setUploadEnableFlag),
    xmlAttr("UploadServerIP", &UploadPolicy::getUploadServerIP, &UploadPolicy::setUploadServerIP),
    xmlAttr("UploadServerPort", &UploadPolicy::getUploadServerPort, &UploadPolicy::setUploadServerPort),
    xmlAttr("IPProtoVer", &UploadPolicy::getIPProtoVer, &UploadPolicy::setIPProtoVer),
};
constexpr VM_XML_TABLE(kUploadPolicyXml, "UploadPolicyXml", UploadPolicy, "UploadPolicy", kUploadPolicyRows);

constexpr XmlRow kUpdateParamRows[] = {
    xmlAttr("UpdateEnableFlag", &UpdateParam::getUpdateEnableFlag, &UpdateParam::setUpdateEnableFlag),
    xmlAttr("UpdateServerIP", &UpdateParam::getUpdateServerIP, &UpdateParam::setUpdateServerIP),
    xmlAttr("UpdateServerPort", &UpdateParam::getUpdateServerPort, &UpdateParam::setUpdateServerPort),
    xmlAttr("UpdatePeriod", &UpdateParam::getUpdatePeriod, &UpdateParam::setUpdatePeriod),
    xmlAttr("IPProtoVer", &UpdateParam::getIPProtoVer, &UpdateParam::setIPProtoVer),
};
constexpr VM_XML_TABLE(kUpdateParamXml, "UpdateParamXml", UpdateParam, "UpdateParam", kUpdateParamRows);

constexpr XmlRow kTraceAbilityParamRows[] = {
    xmlAttr("TraceMaxSecond", &TraceAbilityParam::getTraceMaxSecond, &TraceAbilityParam::setTraceMaxSecond),
    xmlAttr("TraceMaxCmdNum", &TraceAbilityParam::getTraceMaxCmdNum, &TraceAbilityParam::setTraceMaxCmdNum),
    xmlAttr("TraceBeginID", &TraceAbilityParam::getTraceBeginID, &TraceAbilityParam::setTraceBeginID),
    xmlAttr("TraceEndID", &TraceAbilityParam::getTraceEndID, &TraceAbilityParam::setTraceEndID),
    xmlAttr("Enable", &TraceAbilityParam::getEnable, &TraceAbilityParam::setEnable),
};
constexpr VM_XML_TABLE(kTraceAbilityParamXml, "TraceAbilityParamXml", TraceAbilityParam, "TraceAbilityParam",
                       kTraceAbilityParamRows);

constexpr XmlRow kTourAbilityParamRows[] = {
    xmlAttr("TourMaxPresetNum", &TourAbilityParam::getTourMaxPresetNum,
            &TourAbilityParam::setTourMaxPresetNum),
    xmlAttr("TourBeginID", &TourAbilityParam::getTourBeginID, &TourAbilityParam::setTourBeginID),
    xmlAttr("TourEndID", &TourAbilityParam::getTourEndID, &TourAbilityParam::setTourEndID),
    xmlAttr("Enable", &TourAbilityParam::getEnable, &TourAbilityParam::setEnable),
};
constexpr VM_XML_TABLE(kTourAbilityParamXml, "TourAbilityParamXml", TourAbilityParam, "TourAbilityParam",
                       kTourAbilityParamRows);

constexpr XmlRow kToneArmParamRows[] = {
    xmlAttr("ChannelId", &ToneArmParam::getChannelId, &ToneArmParam::setChannelId),
    xmlAttr("ToneArmEnableFlag", &ToneArmParam::getToneArmEnableFlag, &ToneArmParam::setToneArmEnableFlag),
    xmlAttr("InGainFlag", &ToneArmParam::getInGainFlag, &ToneArmParam::setInGainFlag),
    xmlAttr("ToneArmType", &ToneArmParam::getToneArmType, &ToneArmParam::setToneArmType),
    xmlAttr("Volume", &ToneArmParam::getVolume, &ToneArmParam::setVolume),
};
constexpr VM_XML_TABLE(kToneArmParamXml, "ToneArmParamXml", ToneArmParam, "ToneArmParam", kToneArmParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(UserDefineParamItemXml, kUserDefineParamItemXml)
VM_TABLE_MAPPER_DEFINE(UserDefineParamXml, kUserDefineParamXml)
VM_TABLE_MAPPER_DEFINE(UserXml, kUserXml)
VM_TABLE_MAPPER_DEFINE(UpnpServiceParamXml, kUpnpServiceParamXml)
VM_TABLE_MAPPER_DEFINE(UploadPolicyXml, kUploadPolicyXml)
VM_TABLE_MAPPER_DEFINE(UpdateParamXml, kUpdateParamXml)
VM_TABLE_MAPPER_DEFINE(TraceAbilityParamXml, kTraceAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(TourAbilityParamXml, kTourAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(ToneArmParamXml, kToneArmParamXml)
