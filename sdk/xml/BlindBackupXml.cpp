#include "xml/BlindBackupXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/StorageRecordingRecords.h"

#include "xml/AreaParamXml.h"
#include "xml/CashRegistersParamXml.h"
#include "xml/PTZOperationInfoXml.h"
#include "xml/RecordPolicyXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kBroadcastParamRows[] = {
    xmlAttr("BroadcastEnableFlag", &BroadcastParam::getBroadcastEnableFlag,
            &BroadcastParam::setBroadcastEnableFlag),
    xmlAttr("BroadcastPort", &BroadcastParam::getBroadcastPort, &BroadcastParam::setBroadcastPort),
    xmlAttr("BroadcastInterval", &BroadcastParam::getBroadcastInterval,
            &BroadcastParam::setBroadcastInterval),
    xmlAttr("ReserveValue1", &BroadcastParam::getReserveValue1, &BroadcastParam::setReserveValue1),
    xmlAttr("ReserveValue2", &BroadcastParam::getReserveValue2, &BroadcastParam::setReserveValue2),
    xmlAttr("ReserveValue3", &BroadcastParam::getReserveValue3, &BroadcastParam::setReserveValue3),
};
constexpr VM_XML_TABLE(kBroadcastParamXml, "BroadcastParamXml", BroadcastParam, "BroadcastParam",
                       kBroadcastParamRows);

constexpr XmlRow kBonjourServiceParamRows[] = {
    xmlAttr("BonjourEnableFlag", &BonjourServiceParam::getBonjourEnableFlag,
            &BonjourServiceParam::setBonjourEnableFlag),
};
constexpr VM_XML_TABLE(kBonjourServiceParamXml, "BonjourServiceParamXml", BonjourServiceParam,
                       "BonjourServiceParam", kBonjourServiceParamRows);

constexpr XmlRow kBlindAreaParamRows[] = {
    xmlAttr("ChannelId", &BlindAreaParam::getChannelId, &BlindAreaParam::setChannelId),
    xmlAttr("AreaId", &BlindAreaParam::getAreaId, &BlindAreaParam::setAreaId),
    xmlAttr("EnableFlag", &BlindAreaParam::getEnableFlag, &BlindAreaParam::setEnableFlag),
    xmlRecord<ColorParamXml, BlindAreaParam, &BlindAreaParam::getColor, &BlindAreaParam::setColor>("Color"),
    xmlRecord<AreaParamXml, BlindAreaParam, &BlindAreaParam::getAreaParam, &BlindAreaParam::setAreaParam>(
        "AreaParam"),
    xmlAttr("AreaName", &BlindAreaParam::getAreaName, &BlindAreaParam::setAreaName),
    xmlAttr("MirrorValue", &BlindAreaParam::getMirrorValue, &BlindAreaParam::setMirrorValue),
    xmlAttr("Type", &BlindAreaParam::getType, &BlindAreaParam::setType),
};
constexpr VM_XML_TABLE(kBlindAreaParamXml, "BlindAreaParamXml", BlindAreaParam, "BlindAreaParam",
                       kBlindAreaParamRows);

constexpr XmlRow kBlindAreaInfoRows[] = {
    xmlRecord<BlindAreaParamXml, BlindAreaInfo, &BlindAreaInfo::getBlindAreaParam,
              &BlindAreaInfo::setBlindAreaParam>("BlindAreaParam"),
    xmlRecord<PTZPointParamXml, BlindAreaInfo, &BlindAreaInfo::getPTZPointParam,
              &BlindAreaInfo::setPTZPointParam>("PTZPointParam"),
};
constexpr VM_XML_TABLE(kBlindAreaInfoXml, "BlindAreaInfoXml", BlindAreaInfo, "BlindAreaInfo",
                       kBlindAreaInfoRows);

constexpr XmlRow kBitrateTypeRows[] = {
    xmlAttr("BitrateTypeId", &BitrateType::getBitrateTypeId, &BitrateType::setBitrateTypeId),
    xmlAttr("BitrateTypeName", &BitrateType::getBitrateTypeName, &BitrateType::setBitrateTypeName),
};
constexpr VM_XML_TABLE(kBitrateTypeXml, "BitrateTypeXml", BitrateType, "BitrateType", kBitrateTypeRows);

constexpr XmlRow kBackupTaskRows[] = {
    xmlAttr("TaskId", &BackupTask::getTaskId, &BackupTask::setTaskId),
    xmlAttr("BackupDiskId", &BackupTask::getBackupDiskId, &BackupTask::setBackupDiskId),
    xmlAttr("CreateTime", &BackupTask::getCreateTime, &BackupTask::setCreateTime),
    xmlAttr("Type", &BackupTask::getType, &BackupTask::setType),
    xmlAttr("DiskType", &BackupTask::getDiskType, &BackupTask::setDiskType),
    xmlAttr("SubDirType", &BackupTask::getSubDirType, &BackupTask::setSubDirType),
    xmlAttr("FileSize", &BackupTask::getFileSize, &BackupTask::setFileSize),
    xmlAttr("UserName", &BackupTask::getUserName, &BackupTask::setUserName),
    xmlAttr("PassWord", &BackupTask::getPassWord, &BackupTask::setPassWord),
    xmlAttr("DeviceId", &BackupTask::getDeviceId, &BackupTask::setDeviceId),
    xmlAttr("DeviceIp", &BackupTask::getDeviceIp, &BackupTask::setDeviceIp),
    xmlAttr("DevicePort", &BackupTask::getDevicePort, &BackupTask::setDevicePort),
    xmlAttr("CameraId", &BackupTask::getCameraId, &BackupTask::setCameraId),
    xmlRecord<RecordBackupConditionXml, BackupTask, &BackupTask::getRecordBackupCondition,
              &BackupTask::setRecordBackupCondition>("RecordBackupCondition"),
    xmlAttr("CommonFile", &BackupTask::getCommonFile, &BackupTask::setCommonFile),
    xmlAttr("BackupUserName", &BackupTask::getBackupUserName, &BackupTask::setBackupUserName),
    xmlAttr("Finish", &BackupTask::getFinish, &BackupTask::setFinish),
    xmlAttr("BackupFileType", &BackupTask::getBackupFileType, &BackupTask::setBackupFileType),
    xmlAttr("BackupPath", &BackupTask::getBackupPath, &BackupTask::setBackupPath),
    xmlAttr("BackupPathMode", &BackupTask::getBackupPathMode, &BackupTask::setBackupPathMode),
};
constexpr VM_XML_TABLE(kBackupTaskXml, "BackupTaskXml", BackupTask, "BackupTask", kBackupTaskRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(BroadcastParamXml, kBroadcastParamXml)
VM_TABLE_MAPPER_DEFINE(BonjourServiceParamXml, kBonjourServiceParamXml)
VM_TABLE_MAPPER_DEFINE(BlindAreaParamXml, kBlindAreaParamXml)
VM_TABLE_MAPPER_DEFINE(BlindAreaInfoXml, kBlindAreaInfoXml)
VM_TABLE_MAPPER_DEFINE(BitrateTypeXml, kBitrateTypeXml)
VM_TABLE_MAPPER_DEFINE(BackupTaskXml, kBackupTaskXml)
