#include "xml/RecordingScheduleXml.h"

#include "domain/TableMapper.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/RecordingScheduleRecords.h"

#include "xml/AudioInfoXml.h"
#include "xml/VideoEncodeQualityXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace RecordQualityParamRows {
using R = RecordQualityParam;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlRecord<VideoEncodeQualityXml, R, &R::getVideoEncodeQuality, &R::setVideoEncodeQuality>(
        "VideoEncodeQuality"),
    xmlRecord<AudioEncodeQualityXml, R, &R::getAudioEncodeQuality, &R::setAudioEncodeQuality>(
        "AudioEncodeQuality"),
};
} // namespace RecordQualityParamRows
constexpr VM_XML_TABLE(kRecordQualityParamXml, "RecordQualityParamXml", RecordQualityParam,
                       "RecordQualityParam", RecordQualityParamRows::kRows);

namespace RecordDirInfoRows {
using R = RecordDirInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("DiskID", &R::getDiskID, &R::setDiskID),
    xmlAttr("DiskType", &R::getDiskType, &R::setDiskType),
    xmlAttr("DiskName", &R::getDiskName, &R::setDiskName),
    xmlAttr("GroupId", &R::getGroupId, &R::setGroupId),
    xmlAttr("UsableSpace", &R::getUsableSpace, &R::setUsableSpace),
    xmlAttr("FreeSpace", &R::getFreeSpace, &R::setFreeSpace),
    xmlAttr("Attribute", &R::getAttribute, &R::setAttribute),
    xmlAttr("EnableFlag", &R::getEnableFlag, &R::setEnableFlag),
    xmlAttr("AlarmThreshold", &R::getAlarmThreshold, &R::setAlarmThreshold),
    xmlAttr("Status", &R::getStatus, &R::setStatus),
    xmlAttr("FileSystemFormat", &R::getFileSystemFormat, &R::setFileSystemFormat),
    xmlAttr("Path", &R::getPath, &R::setPath),
    xmlAttr("RecordSpaceRate", &R::getRecordSpaceRate, &R::setRecordSpaceRate),
    xmlAttr("SnapshotSpaceRate", &R::getSnapshotSpaceRate, &R::setSnapshotSpaceRate),
};
} // namespace RecordDirInfoRows
constexpr VM_XML_TABLE(kRecordDirInfoXml, "RecordDirInfoXml", RecordDirInfo, "RecordDirInfo",
                       RecordDirInfoRows::kRows);

namespace RecordDirSpaceInfoRows {
using R = RecordDirSpaceInfo;
constexpr XmlRow kRows[] = {
    xmlRecord<RecordDirInfoXml, R, &R::getRecordDirInfo, &R::setRecordDirInfo>("RecordDirInfo"),
    xmlAttr("TotalSpace", &R::getTotalSpace, &R::setTotalSpace),
    xmlAttr("FreeSpace", &R::getFreeSpace, &R::setFreeSpace),
    xmlAttr("ActualUseableSpace", &R::getActualUseableSpace, &R::setActualUseableSpace),
    xmlAttr("RecordFileSize", &R::getRecordFileSize, &R::setRecordFileSize),
};
} // namespace RecordDirSpaceInfoRows
constexpr VM_XML_TABLE(kRecordDirSpaceInfoXml, "RecordDirSpaceInfoXml", RecordDirSpaceInfo,
                       "RecordDirSpaceInfo", RecordDirSpaceInfoRows::kRows);

namespace RecordBackupParamRows {
using R = RecordBackupParam;
constexpr XmlRow kRows[] = {
    xmlAttr("FileSize", &R::getFileSize, &R::setFileSize),
    xmlAttr("SubDirType", &R::getSubDirType, &R::setSubDirType),
    xmlAttr("CommonFile", &R::getCommonFile, &R::setCommonFile),
    xmlRecord<RecordDirInfoXml, R, &R::getRecordDirInfo, &R::setRecordDirInfo>("RecordDirInfo"),
};
} // namespace RecordBackupParamRows
constexpr VM_XML_TABLE(kRecordBackupParamXml, "RecordBackupParamXml", RecordBackupParam, "RecordBackupParam",
                       RecordBackupParamRows::kRows);

namespace SavePolicyRows {
using R = SavePolicy;
constexpr XmlRow kRows[] = {
    xmlAttr("RecordSaveDays", &R::getRecordSaveDays, &R::setRecordSaveDays),
};
} // namespace SavePolicyRows
constexpr VM_XML_TABLE(kSavePolicyXml, "SavePolicyXml", SavePolicy, "SavePolicy", SavePolicyRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(RecordQualityParamXml, kRecordQualityParamXml)
VM_TABLE_MAPPER_DEFINE(RecordDirInfoXml, kRecordDirInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordDirSpaceInfoXml, kRecordDirSpaceInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordBackupParamXml, kRecordBackupParamXml)
VM_TABLE_MAPPER_DEFINE(SavePolicyXml, kSavePolicyXml)
