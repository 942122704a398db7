#include "xml/ServerParameterXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/NetworkServerRecords.h"

#include "xml/DevicePortXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace SendMailActionRows {
using R = SendMailAction;
constexpr XmlRow kRows[] = {
    xmlAttr("SendMailFlag", &R::getSendMailFlag, &R::setSendMailFlag),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("SendPictureFlag", &R::getSendPictureFlag, &R::setSendPictureFlag),
};
} // namespace SendMailActionRows
constexpr VM_XML_TABLE(kSendMailActionXml, "SendMailActionXml", SendMailAction, "SendMailAction",
                       SendMailActionRows::kRows);

namespace SecurityParamRows {
using R = SecurityParam;
constexpr XmlRow kRows[] = {
    xmlAttr("LoginMode", &R::getLoginMode, &R::setLoginMode),
    xmlAttr("WebMode", &R::getWebMode, &R::setWebMode),
    xmlAttr("CommunicationEncryptFlag", &R::getCommunicationEncryptFlag, &R::setCommunicationEncryptFlag),
    xmlAttr("AccountsLockTime", &R::getAccountsLockTime, &R::setAccountsLockTime),
    xmlAttr("AccountsUnlockTime", &R::getAccountsUnlockTime, &R::setAccountsUnlockTime),
    xmlAttr("MaxSeriesLoginErrorCount", &R::getMaxSeriesLoginErrorCount, &R::setMaxSeriesLoginErrorCount),
    xmlAttr("AccountsLockEnableFlag", &R::getAccountsLockEnableFlag, &R::setAccountsLockEnableFlag),
    xmlAttr("PasswordVerifyMode", &R::getPasswordVerifyMode, &R::setPasswordVerifyMode),
    xmlAttr("PasswordLeastLength", &R::getPasswordLeastLength, &R::setPasswordLeastLength),
    xmlAttr("PasswordLevel", &R::getPasswordLevel, &R::setPasswordLevel),
    xmlAttr("ModifyPasswordFlag", &R::getModifyPasswordFlag, &R::setModifyPasswordFlag),
};
} // namespace SecurityParamRows
constexpr VM_XML_TABLE(kSecurityParamXml, "SecurityParamXml", SecurityParam, "SecurityParam",
                       SecurityParamRows::kRows);

namespace ServerParameterRows {
using R = ServerParameter;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceName", &R::getDeviceName, &R::setDeviceName),
    xmlAttr("Version", &R::getVersion, &R::setVersion),
    xmlAttr("ClientBroadcastPort", &R::getClientBroadcastPort, &R::setClientBroadcastPort),
    xmlAttr("WebServicePort", &R::getWebServicePort, &R::setWebServicePort),
    xmlAttr("AlarmCenterPort", &R::getAlarmCenterPort, &R::setAlarmCenterPort),
    xmlAttr("WorkingModeID", &R::getWorkingModeID, &R::setWorkingModeID),
    xmlAttr("LanguageID", &R::getLanguageID, &R::setLanguageID),
    xmlAttr("NTPStartFlag", &R::getNTPStartFlag, &R::setNTPStartFlag),
    xmlRecord<DevicePortXml, R, &R::getDevicePort, &R::setDevicePort>("DevicePort"),
};
} // namespace ServerParameterRows
constexpr VM_XML_TABLE(kServerParameterXml, "ServerParameterXml", ServerParameter, "ServerParameter",
                       ServerParameterRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(SendMailActionXml, kSendMailActionXml)
VM_TABLE_MAPPER_DEFINE(SecurityParamXml, kSecurityParamXml)
VM_TABLE_MAPPER_DEFINE(ServerParameterXml, kServerParameterXml)
