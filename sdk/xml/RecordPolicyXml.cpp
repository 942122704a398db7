#include "xml/RecordPolicyXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/StorageRecordingRecords.h"

#include "xml/AudioInfoXml.h"
#include "xml/InetAddrXml.h"
#include "xml/MonitorAbilityXml.h"
#include "xml/ScheduleTimeXml.h"
#include "xml/SnapshotSettingXml.h"
#include "xml/VideoEncodeQualityXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace RecordPolicyRows {
using R = RecordPolicy;
constexpr XmlRow kRows[] = {
    xmlAttr("RecordOpenFlag", &R::getRecordOpenFlag, &R::setRecordOpenFlag),
    xmlAttr("RecordMode", &R::getRecordMode, &R::setRecordMode),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("StreamId", &R::getStreamId, &R::setStreamId),
    xmlAttr("SaveDays", &R::getSaveDays, &R::setSaveDays),
    xmlAttr("AudioOpenFlag", &R::getAudioOpenFlag, &R::setAudioOpenFlag),
    xmlAttr("DiskGroupId", &R::getDiskGroupId, &R::setDiskGroupId),
    xmlList<ScheduleTimeXml, R, &R::getScheduleTimeList, &R::setScheduleTimeList>("ScheduleTimeList"),
    xmlRecord<SnapshotParameterXml, R, &R::getSnapshotParameter, &R::setSnapshotParameter>(
        "SnapshotParameter"),
};
} // namespace RecordPolicyRows
constexpr VM_XML_TABLE(kRecordPolicyXml, "RecordPolicyXml", RecordPolicy, "RecordPolicy",
                       RecordPolicyRows::kRows);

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

namespace RecordStateRows {
using R = RecordState;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("State", &R::getState, &R::setState),
};
} // namespace RecordStateRows
constexpr VM_XML_TABLE(kRecordStateXml, "RecordStateXml", RecordState, "RecordState", RecordStateRows::kRows);

namespace RecordStreamCtrlInfoRows {
using R = RecordStreamCtrlInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("Paramer1", &R::getParamer1, &R::setParamer1),
    xmlAttr("Paramer2", &R::getParamer2, &R::setParamer2),
    xmlAttr("ManagerId", &R::getManagerId, &R::setManagerId),
    xmlAttr("CtrlType", &R::getCtrlType, &R::setCtrlType),
    xmlList<PlayExceptionXml, R, &R::getPlayExceptionList, &R::setPlayExceptionList>("PlayExceptionList"),
};
} // namespace RecordStreamCtrlInfoRows
constexpr VM_XML_TABLE(kRecordStreamCtrlInfoXml, "RecordStreamCtrlInfoXml", RecordStreamCtrlInfo,
                       "RecordStreamCtrlInfo", RecordStreamCtrlInfoRows::kRows);

namespace RecordStreamResponseInfoRows {
using R = RecordStreamResponseInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("ConsumerId", &R::getConsumerId, &R::setConsumerId),
    xmlRecord<InetAddrXml, R, &R::getInetAddr, &R::setInetAddr>("InetAddr"),
    xmlAttr("ManagerId", &R::getManagerId, &R::setManagerId),
};
} // namespace RecordStreamResponseInfoRows
constexpr VM_XML_TABLE(kRecordStreamResponseInfoXml, "RecordStreamResponseInfoXml", RecordStreamResponseInfo,
                       "RecordStreamResponseInfo", RecordStreamResponseInfoRows::kRows);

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

namespace RecordBackupConditionRows {
using R = RecordBackupCondition;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlList<ScheduleTimeSegmentXml, R, &R::getBackupTimeSegmentList, &R::setBackupTimeSegmentList>(
        "BackupTimeSegmentList"),
};
} // namespace RecordBackupConditionRows
constexpr VM_XML_TABLE(kRecordBackupConditionXml, "RecordBackupConditionXml", RecordBackupCondition,
                       "RecordBackupCondition", RecordBackupConditionRows::kRows);

namespace SavePolicyRows {
using R = SavePolicy;
constexpr XmlRow kRows[] = {
    xmlAttr("RecordSaveDays", &R::getRecordSaveDays, &R::setRecordSaveDays),
};
} // namespace SavePolicyRows
constexpr VM_XML_TABLE(kSavePolicyXml, "SavePolicyXml", SavePolicy, "SavePolicy", SavePolicyRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(RecordPolicyXml, kRecordPolicyXml)
VM_TABLE_MAPPER_DEFINE(RecordQualityParamXml, kRecordQualityParamXml)
VM_TABLE_MAPPER_DEFINE(RecordStateXml, kRecordStateXml)
VM_TABLE_MAPPER_DEFINE(RecordStreamCtrlInfoXml, kRecordStreamCtrlInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordStreamResponseInfoXml, kRecordStreamResponseInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordDirInfoXml, kRecordDirInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordDirSpaceInfoXml, kRecordDirSpaceInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordBackupParamXml, kRecordBackupParamXml)
VM_TABLE_MAPPER_DEFINE(RecordBackupConditionXml, kRecordBackupConditionXml)
VM_TABLE_MAPPER_DEFINE(SavePolicyXml, kSavePolicyXml)
