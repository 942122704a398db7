#include "xml/DiskStorageXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicySourcePushRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/StorageRecordingDiskRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StorageUploadRecords.h"

#include "xml/AlarmLinkageBaseXml.h"
#include "xml/DiskWorkStateXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kDiskReportRows[] = {
    xmlAttr("DiskId", &DiskReport::getDiskId, &DiskReport::setDiskId),
    xmlAttr("DiskType", &DiskReport::getDiskType, &DiskReport::setDiskType),
    xmlAttr("DiskState", &DiskReport::getDiskState, &DiskReport::setDiskState),
    xmlAttr("UseDays", &DiskReport::getUseDays, &DiskReport::setUseDays),
    xmlAttr("DiskSpace", &DiskReport::getDiskSpace, &DiskReport::setDiskSpace),
    xmlAttr("DiskFreeSpace", &DiskReport::getDiskFreeSpace, &DiskReport::setDiskFreeSpace),
    xmlAttr("BadBlockNumber", &DiskReport::getBadBlockNumber, &DiskReport::setBadBlockNumber),
    xmlAttr("SMARTInfo", &DiskReport::getSMARTInfo, &DiskReport::setSMARTInfo),
    xmlAttr("RecordFlag", &DiskReport::getRecordFlag, &DiskReport::setRecordFlag),
    xmlAttr("RecordBitrate", &DiskReport::getRecordBitrate, &DiskReport::setRecordBitrate),
    xmlAttr("RecordFreeSpace", &DiskReport::getRecordFreeSpace, &DiskReport::setRecordFreeSpace),
    xmlValues("RecordChannelIdList", "RecordChannelId", &DiskReport::getRecordChannelIdList,
              &DiskReport::setRecordChannelIdList),
    xmlAttr("SnapshotFlag", &DiskReport::getSnapshotFlag, &DiskReport::setSnapshotFlag),
    xmlAttr("SnapshotBitrate", &DiskReport::getSnapshotBitrate, &DiskReport::setSnapshotBitrate),
    xmlAttr("SnapshotFreeSpace", &DiskReport::getSnapshotFreeSpace, &DiskReport::setSnapshotFreeSpace),
    xmlValues("SnapshotChannelIdList", "SnapshotChannelId", &DiskReport::getSnapshotChannelIdList,
              &DiskReport::setSnapshotChannelIdList),
};
constexpr VM_XML_TABLE(kDiskReportXml, "DiskReportXml", DiskReport, "DiskReport", kDiskReportRows);

constexpr XmlRow kDiskParamRows[] = {
    xmlAttr("EnableFlag", &DiskParam::getEnableFlag, &DiskParam::setEnableFlag),
    xmlAttr("DiskId", &DiskParam::getDiskId, &DiskParam::setDiskId),
    xmlAttr("DiskType", &DiskParam::getDiskType, &DiskParam::setDiskType),
    xmlAttr("RecordSpaceRate", &DiskParam::getRecordSpaceRate, &DiskParam::setRecordSpaceRate),
    xmlAttr("SnapshotSpaceRate", &DiskParam::getSnapshotSpaceRate, &DiskParam::setSnapshotSpaceRate),
    xmlAttr("Attribute", &DiskParam::getAttribute, &DiskParam::setAttribute),
    xmlAttr("GoupId", &DiskParam::getGoupId, &DiskParam::setGoupId),
    xmlAttr("FileSystemFormat", &DiskParam::getFileSystemFormat, &DiskParam::setFileSystemFormat),
    xmlAttr("UseableSpace", &DiskParam::getUseableSpace, &DiskParam::setUseableSpace),
    xmlAttr("AlarmThreshold", &DiskParam::getAlarmThreshold, &DiskParam::setAlarmThreshold),
    xmlAttr("DiskName", &DiskParam::getDiskName, &DiskParam::setDiskName),
};
constexpr VM_XML_TABLE(kDiskParamXml, "DiskParamXml", DiskParam, "DiskParam", kDiskParamRows);

constexpr XmlRow kDiskSummaryInfoRows[] = {
    xmlAttr("DiskID", &DiskSummaryInfo::getDiskID, &DiskSummaryInfo::setDiskID),
    xmlAttr("DiskType", &DiskSummaryInfo::getDiskType, &DiskSummaryInfo::setDiskType),
    xmlAttr("PartitionSize", &DiskSummaryInfo::getPartitionSize, &DiskSummaryInfo::setPartitionSize),
    xmlAttr("FileSystem", &DiskSummaryInfo::getFileSystem, &DiskSummaryInfo::setFileSystem),
    xmlAttr("Path", &DiskSummaryInfo::getPath, &DiskSummaryInfo::setPath),
    xmlAttr("Port", &DiskSummaryInfo::getPort, &DiskSummaryInfo::setPort),
    xmlAttr("UseType", &DiskSummaryInfo::getUseType, &DiskSummaryInfo::setUseType),
};
constexpr VM_XML_TABLE(kDiskSummaryInfoXml, "DiskSummaryInfoXml", DiskSummaryInfo, "DiskSummaryInfo",
                       kDiskSummaryInfoRows);

constexpr XmlRow kDiskAbilityRows[] = {
    xmlList<FileSystemXml, DiskAbility, &DiskAbility::getFileSystemList, &DiskAbility::setFileSystemList>(
        "FileSystemList"),
    xmlList<DiskAttributeExXml, DiskAbility, &DiskAbility::getDiskAttributeExList,
            &DiskAbility::setDiskAttributeExList>("DiskAttributeExList"),
    xmlList<DiskSummaryInfoXml, DiskAbility, &DiskAbility::getDiskSummaryInfoList,
            &DiskAbility::setDiskSummaryInfoList>("DiskSummaryInfoList"),
    xmlRecord<RaidAbilityXml, DiskAbility, &DiskAbility::getRaidAbility, &DiskAbility::setRaidAbility>(
        "RaidAbility", XmlChild::Reset),
};
constexpr VM_XML_TABLE(kDiskAbilityXml, "DiskAbilityXml", DiskAbility, "DiskAbility", kDiskAbilityRows);

constexpr XmlRow kStorageInitParamRows[] = {
    xmlAttr("MaxChannelNum", &StorageInitParam::getMaxChannelNum, &StorageInitParam::setMaxChannelNum),
    xmlAttr("MaxBackupNum", &StorageInitParam::getMaxBackupNum, &StorageInitParam::setMaxBackupNum),
    xmlAttr("RecordServiceThreadMaxManageNum", &StorageInitParam::getRecordServiceThreadMaxManageNum,
            &StorageInitParam::setRecordServiceThreadMaxManageNum),
    xmlAttr("RecordServiceThreadRunTimeInterval", &StorageInitParam::getRecordServiceThreadRunTimeInterval,
            &StorageInitParam::setRecordServiceThreadRunTimeInterval),
    xmlAttr("RecordFileUsePercent", &StorageInitParam::getRecordFileUsePercent,
            &StorageInitParam::setRecordFileUsePercent),
    xmlAttr("RecordFileUseMode", &StorageInitParam::getRecordFileUseMode,
            &StorageInitParam::setRecordFileUseMode),
    xmlAttr("IndexReadTimeout", &StorageInitParam::getIndexReadTimeout,
            &StorageInitParam::setIndexReadTimeout),
    xmlAttr("RecordReadTimeout", &StorageInitParam::getRecordReadTimeout,
            &StorageInitParam::setRecordReadTimeout),
    xmlAttr("TSFrameQueuePrintInterval", &StorageInitParam::getTSFrameQueuePrintInterval,
            &StorageInitParam::setTSFrameQueuePrintInterval),
    xmlAttr("KeepSceneFlag", &StorageInitParam::getKeepSceneFlag, &StorageInitParam::setKeepSceneFlag),
    xmlAttr("DualDiskStoragePolicy", &StorageInitParam::getDualDiskStoragePolicy,
            &StorageInitParam::setDualDiskStoragePolicy),
    xmlAttr("DiskReferenceCountLimit", &StorageInitParam::getDiskReferenceCountLimit,
            &StorageInitParam::setDiskReferenceCountLimit),
    xmlAttr("DataSourceLongConnectFlag", &StorageInitParam::getDataSourceLongConnectFlag,
            &StorageInitParam::setDataSourceLongConnectFlag),
    xmlAttr("TSFrameQueueSize", &StorageInitParam::getTSFrameQueueSize,
            &StorageInitParam::setTSFrameQueueSize),
};
constexpr VM_XML_TABLE(kStorageInitParamXml, "StorageInitParamXml", StorageInitParam, "StorageInitParam",
                       kStorageInitParamRows);

constexpr XmlRow kRecordAlarmSourceParamRows[] = {
    xmlAttr("DiskID", &RecordAlarmSourceParam::getDiskID, &RecordAlarmSourceParam::setDiskID),
};
constexpr VM_XML_TABLE(kRecordAlarmSourceParamXml, "RecordAlarmSourceParamXml", RecordAlarmSourceParam,
                       "RecordAlarmSourceParam", kRecordAlarmSourceParamRows, &kAlarmSourceParamPart);

constexpr XmlRow kRaidAbilityRows[] = {
    xmlAttr("SupportRaid", &RaidAbility::getSupportRaid, &RaidAbility::setSupportRaid),
    xmlValues("RaidLevelList", "RaidLevel", &RaidAbility::getRaidLevelList, &RaidAbility::setRaidLevelList),
    xmlAttr("SupportGlobalDisk", &RaidAbility::getSupportGlobalDisk, &RaidAbility::setSupportGlobalDisk),
    xmlAttr("MaxRaidNumber", &RaidAbility::getMaxRaidNumber, &RaidAbility::setMaxRaidNumber),
    xmlAttr("SupportDiskSleep", &RaidAbility::getSupportDiskSleep, &RaidAbility::setSupportDiskSleep),
    xmlAttr("AutoRebuild", &RaidAbility::getAutoRebuild, &RaidAbility::setAutoRebuild),
};
constexpr VM_XML_TABLE(kRaidAbilityXml, "RaidAbilityXml", RaidAbility, "RaidAbility", kRaidAbilityRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DiskReportXml, kDiskReportXml)
VM_TABLE_MAPPER_DEFINE(DiskParamXml, kDiskParamXml)
VM_TABLE_MAPPER_DEFINE(DiskSummaryInfoXml, kDiskSummaryInfoXml)
VM_TABLE_MAPPER_DEFINE(DiskAbilityXml, kDiskAbilityXml)
VM_TABLE_MAPPER_DEFINE(StorageInitParamXml, kStorageInitParamXml)
VM_TABLE_MAPPER_DEFINE(RecordAlarmSourceParamXml, kRecordAlarmSourceParamXml)
VM_TABLE_MAPPER_DEFINE(RaidAbilityXml, kRaidAbilityXml)
