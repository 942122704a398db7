#include "xml/Client8021xPrivilegeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include "xml/VideoCapabilityConfigXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kCameraVideoSystemRows[] = {
    xmlAttr("ChannelId", &CameraVideoSystem::getChannelId, &CameraVideoSystem::setChannelId),
    xmlRecord<VideoSystemParamXml, CameraVideoSystem, &CameraVideoSystem::getVideoSystemParam,
              &CameraVideoSystem::setVideoSystemParam>("VideoSystemParam"),
};
constexpr VM_XML_TABLE(kCameraVideoSystemXml, "CameraVideoSystemXml", CameraVideoSystem, "CameraVideoSystem",
                       kCameraVideoSystemRows);

constexpr XmlRow kPrivilegeRows[] = {
    xmlAttr("Privilege", &Privilege::getPrivilege, &Privilege::setPrivilege).readAs(XmlRead::Logged),
    xmlAttr("Desc", &Privilege::getDesc, &Privilege::setDesc).readAs(XmlRead::Logged),
    xmlAttr("HasDeviceFlag", &Privilege::getHasDeviceFlag, &Privilege::setHasDeviceFlag)
        .readAs(XmlRead::Logged),
    xmlAttr("AllDeviceFlag", &Privilege::getAllDeviceFlag, &Privilege::setAllDeviceFlag)
        .readAs(XmlRead::Logged),
    xmlValues("DeviceList", "Device", &Privilege::getDeviceList, &Privilege::setDeviceList),
};
constexpr VM_XML_TABLE(kPrivilegeXml, "PrivilegeXml", Privilege, "Privilege", kPrivilegeRows);

constexpr XmlRow kUserDefinedPTZRows[] = {
    xmlAttr("OperateType", &UserDefinedPTZ::getOperateType, &UserDefinedPTZ::setOperateType),
    xmlAttr("OperateCmdID", &UserDefinedPTZ::getOperateCmdID, &UserDefinedPTZ::setOperateCmdID),
};
constexpr VM_XML_TABLE(kUserDefinedPTZXml, "UserDefinedPTZXml", UserDefinedPTZ, "UserDefinedPTZ",
                       kUserDefinedPTZRows);

constexpr XmlRow kP2PParamRows[] = {
    xmlAttr("IsSupportP2P", &P2PParam::getIsSupportP2P, &P2PParam::setIsSupportP2P).readAs(XmlRead::Strict),
    xmlAttr("IsOpenP2P", &P2PParam::getIsOpenP2P, &P2PParam::setIsOpenP2P)
        .readAs(XmlRead::Strict)
        .withMessage("bIsOpenP2P"),
    xmlAttr("UUID", &P2PParam::getUUID, &P2PParam::setUUID).readAs(XmlRead::Strict),
};
constexpr VM_XML_TABLE(kP2PParamXml, "P2PParamXml", P2PParam, "P2PParam", kP2PParamRows);

constexpr XmlRow kHDStorageInitParamRows[] = {
    xmlAttr("SupportRaid", &HDStorageInitParam::getSupportRaid, &HDStorageInitParam::setSupportRaid)
        .readAs(XmlRead::Strict),
    xmlAttr("DiskSleep", &HDStorageInitParam::getDiskSleep, &HDStorageInitParam::setDiskSleep)
        .readAs(XmlRead::Strict),
    xmlAttr("AutoRebuild", &HDStorageInitParam::getAutoRebuild, &HDStorageInitParam::setAutoRebuild)
        .readAs(XmlRead::Strict),
};
constexpr VM_XML_TABLE(kHDStorageInitParamXml, "HDStorageInitParamXml", HDStorageInitParam,
                       "HDStorageInitParam", kHDStorageInitParamRows);

constexpr XmlRow kRaidInfoRows[] = {
    xmlAttr("RaidID", &RaidInfo::getRaidID, &RaidInfo::setRaidID),
    xmlAttr("RaidName", &RaidInfo::getRaidName, &RaidInfo::setRaidName),
    xmlAttr("Level", &RaidInfo::getLevel, &RaidInfo::setLevel).readAs(XmlRead::StrictGoOn),
    xmlAttr("ChunkSize", &RaidInfo::getChunkSize, &RaidInfo::setChunkSize).readAs(XmlRead::StrictGoOn),
    xmlValues("SpareDiskIDList", "SpareDiskID", &RaidInfo::getSpareDiskIDList, &RaidInfo::setSpareDiskIDList),
    xmlValues("DiskIDList", "DiskID", &RaidInfo::getDiskIDList, &RaidInfo::setDiskIDList),
    xmlAttr("EnableFlag", &RaidInfo::getEnableFlag, &RaidInfo::setEnableFlag),
};
constexpr VM_XML_TABLE(kRaidInfoXml, "RaidInfoXml", RaidInfo, "RaidInfo", kRaidInfoRows);

constexpr XmlRow kRaidGlobalConfigRows[] = {
    xmlAttr("GlobalDisk", &RaidGlobalConfig::getGlobalDisk, &RaidGlobalConfig::setGlobalDisk),
    xmlAttr("DiskSleep", &RaidGlobalConfig::getDiskSleep, &RaidGlobalConfig::setDiskSleep),
    xmlAttr("AutoRebuild", &RaidGlobalConfig::getAutoRebuild, &RaidGlobalConfig::setAutoRebuild),
};
constexpr VM_XML_TABLE(kRaidGlobalConfigXml, "RaidGlobalConfigXml", RaidGlobalConfig, "RaidGlobalConfig",
                       kRaidGlobalConfigRows);

constexpr XmlRow kClient8021xRows[] = {
    xmlAttr("EnableFlag", &Client8021x::getEnableFlag, &Client8021x::setEnableFlag),
    xmlAttr("Version", &Client8021x::getVersion, &Client8021x::setVersion),
    xmlAttr("UserName", &Client8021x::getUserName, &Client8021x::setUserName),
    xmlAttr("PassWord", &Client8021x::getPassWord, &Client8021x::setPassWord),
    xmlAttr("NetworkCardName", &Client8021x::getNetworkCardName, &Client8021x::setNetworkCardName)
        .withPresetText("eth0"),
};
constexpr VM_XML_TABLE(kClient8021xXml, "Client8021xXml", Client8021x, "Client8021x", kClient8021xRows);

constexpr XmlRow kTimeOutRows[] = {
    xmlAttr("Value", &TimeOut::getValue, &TimeOut::setValue),
};
constexpr VM_XML_TABLE(kTimeOutXml, "TimeOutXml", TimeOut, "TimeOut", kTimeOutRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CameraVideoSystemXml, kCameraVideoSystemXml)
VM_TABLE_MAPPER_DEFINE(PrivilegeXml, kPrivilegeXml)
VM_TABLE_MAPPER_DEFINE(UserDefinedPTZXml, kUserDefinedPTZXml)
VM_TABLE_MAPPER_DEFINE(P2PParamXml, kP2PParamXml)
VM_TABLE_MAPPER_DEFINE(HDStorageInitParamXml, kHDStorageInitParamXml)
VM_TABLE_MAPPER_DEFINE(RaidInfoXml, kRaidInfoXml)
VM_TABLE_MAPPER_DEFINE(RaidGlobalConfigXml, kRaidGlobalConfigXml)
VM_TABLE_MAPPER_DEFINE(Client8021xXml, kClient8021xXml)
VM_TABLE_MAPPER_DEFINE(TimeOutXml, kTimeOutXml)
