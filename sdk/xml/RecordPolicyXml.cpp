#include "xml/RecordPolicyXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageRecordingSharedRecords.h"

#include "xml/ScheduleTimeXml.h"
#include "xml/SnapshotSettingXml.h"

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

namespace RecordStateRows {
using R = RecordState;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("State", &R::getState, &R::setState),
};
} // namespace RecordStateRows
constexpr VM_XML_TABLE(kRecordStateXml, "RecordStateXml", RecordState, "RecordState", RecordStateRows::kRows);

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
} // namespace

VM_TABLE_MAPPER_DEFINE(RecordPolicyXml, kRecordPolicyXml)
VM_TABLE_MAPPER_DEFINE(RecordStateXml, kRecordStateXml)
VM_TABLE_MAPPER_DEFINE(RecordBackupConditionXml, kRecordBackupConditionXml)
