#include "xml/SnapshotSettingXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/SnapshotImageRecords.h"

#include "xml/DevicePortXml.h"
#include "xml/SnapshotQueryXml.h"
#include "xml/TimeXml.h"
#include "xml/VideoSystemXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace SnapshotParamRows {
using R = SnapshotParam;
constexpr XmlRow kRows[] = {
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("SnapshotEnableFlag", &R::getSnapshotEnableFlag, &R::setSnapshotEnableFlag),
    xmlAttr("ImageFormatId", &R::getImageFormatId, &R::setImageFormatId),
    xmlAttr("Quality", &R::getQuality, &R::setQuality),
    xmlAttr("ShootTimes", &R::getShootTimes, &R::setShootTimes),
    xmlAttr("PhotoFormat", &R::getPhotoFormat, &R::setPhotoFormat),
};
} // namespace SnapshotParamRows
constexpr VM_XML_TABLE(kSnapshotParamXml, "SnapshotParamXml", SnapshotParam, "SnapshotParam",
                       SnapshotParamRows::kRows);

namespace SnapshotFileRows {
using R = SnapshotFile;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("SnapshotFileTime", &R::getSnapshotFileTime, &R::setSnapshotFileTime),
    xmlRecord<TimeStructXml, R, &R::getStructSnapshotFileTime, &R::setStructSnapshotFileTime>(
        "StructSnapshotFileTime"),
    xmlAttr("SnapshotFileLength", &R::getSnapshotFileLength, &R::setSnapshotFileLength),
    xmlAttr("SnapshotPolicyType", &R::getSnapshotPolicyType, &R::setSnapshotPolicyType),
    xmlAttr("SnapshotFileName", &R::getSnapshotFileName, &R::setSnapshotFileName),
    xmlAttr("LockFlag", &R::getLockFlag, &R::setLockFlag),
};
} // namespace SnapshotFileRows
constexpr VM_XML_TABLE(kSnapshotFileXml, "SnapshotFileXml", SnapshotFile, "SnapshotFile",
                       SnapshotFileRows::kRows);

namespace SnapShotConfigRows {
using R = SnapShotConfig;
constexpr XmlRow kRows[] = {
    xmlAttr("SnapShotStreamId", &R::getSnapShotStreamId, &R::setSnapShotStreamId),
};
} // namespace SnapShotConfigRows
constexpr VM_XML_TABLE(kSnapShotConfigXml, "SnapShotConfigXml", SnapShotConfig, "SnapShotConfig",
                       SnapShotConfigRows::kRows);

namespace SensorAbilityRows {
using R = SensorAbility;
constexpr XmlRow kRows[] = {
    xmlAttr("SensorControllerOpenType", &R::getSensorControllerOpenType, &R::setSensorControllerOpenType),
};
} // namespace SensorAbilityRows
constexpr VM_XML_TABLE(kSensorAbilityXml, "SensorAbilityXml", SensorAbility, "SensorAbility",
                       SensorAbilityRows::kRows);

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

namespace SnapshotParamEXRows {
using R = SnapshotParamEX;
constexpr XmlRow kRows[] = {
    xmlList<SnapshotStorageParamXml, R, &R::getSnapshotStorageParamList, &R::setSnapshotStorageParamList>(
        "SnapshotStorageParamList"),
};
} // namespace SnapshotParamEXRows
constexpr VM_XML_TABLE(kSnapshotParamEXXml, "SnapshotParamEXXml", SnapshotParamEX, "SnapshotParamEX",
                       SnapshotParamEXRows::kRows);

namespace SnapshotParameterRows {
using R = SnapshotParameter;
constexpr XmlRow kRows[] = {
    xmlAttr("Duration", &R::getDuration, &R::setDuration),
    xmlRecord<VideoResolutionXml, R, &R::getVideoResolution, &R::setVideoResolution>("VideoResolution"),
    xmlAttr("Quality", &R::getQuality, &R::setQuality),
    xmlAttr("Interval", &R::getInterval, &R::setInterval),
    xmlAttr("ShootTimes", &R::getShootTimes, &R::setShootTimes),
};
} // namespace SnapshotParameterRows
constexpr VM_XML_TABLE(kSnapshotParameterXml, "SnapshotParameterXml", SnapshotParameter, "SnapshotParameter",
                       SnapshotParameterRows::kRows);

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

VM_TABLE_MAPPER_DEFINE(SnapshotParamXml, kSnapshotParamXml)
VM_TABLE_MAPPER_DEFINE(SnapshotFileXml, kSnapshotFileXml)
VM_TABLE_MAPPER_DEFINE(SnapShotConfigXml, kSnapShotConfigXml)
VM_TABLE_MAPPER_DEFINE(SensorAbilityXml, kSensorAbilityXml)
VM_TABLE_MAPPER_DEFINE(SendMailActionXml, kSendMailActionXml)
VM_TABLE_MAPPER_DEFINE(SecurityParamXml, kSecurityParamXml)
VM_TABLE_MAPPER_DEFINE(SnapshotParamEXXml, kSnapshotParamEXXml)
VM_TABLE_MAPPER_DEFINE(SnapshotParameterXml, kSnapshotParameterXml)
VM_TABLE_MAPPER_DEFINE(ServerParameterXml, kServerParameterXml)
