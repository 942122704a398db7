#include "xml/ManualRecordXml.h"

#include "domain/TableMapper.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/SnapshotImageRecords.h"

#include "xml/RecordFileXml.h"
#include "xml/SnapshotSettingXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace ManualRecordRows {
using R = ManualRecord;
constexpr XmlRow kRows[] = {
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("ControlType", &R::getControlType, &R::setControlType),
    xmlAttr("Status", &R::getStatus, &R::setStatus),
    xmlAttr("Duration", &R::getDuration, &R::setDuration),
};
} // namespace ManualRecordRows
constexpr VM_XML_TABLE(kManualRecordXml, "ManualRecordXml", ManualRecord, "ManualRecord",
                       ManualRecordRows::kRows);

namespace ManualRecordParameterRows {
using R = ManualRecordParameter;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("StreamId", &R::getStreamId, &R::setStreamId),
    xmlAttr("RecordDuration", &R::getRecordDuration, &R::setRecordDuration),
};
} // namespace ManualRecordParameterRows
constexpr VM_XML_TABLE(kManualRecordParameterXml, "ManualRecordParameterXml", ManualRecordParameter,
                       "ManualRecordParameter", ManualRecordParameterRows::kRows);

namespace ManualRecordPolicyRows {
using R = ManualRecordPolicy;
constexpr XmlRow kRows[] = {
    xmlRecord<RecordInfoXml, R, &R::getRecordInfo, &R::setRecordInfo>("RecordInfo"),
    xmlAttr("Locked", &R::getLocked, &R::setLocked),
    xmlAttr("PreTime", &R::getPreTime, &R::setPreTime),
    xmlAttr("DelayTime", &R::getDelayTime, &R::setDelayTime),
};
} // namespace ManualRecordPolicyRows
constexpr VM_XML_TABLE(kManualRecordPolicyXml, "ManualRecordPolicyXml", ManualRecordPolicy,
                       "ManualRecordPolicy", ManualRecordPolicyRows::kRows);

namespace ManualRecordStatusRows {
using R = ManualRecordStatus;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("RecordStatus", &R::getRecordStatus, &R::setRecordStatus),
};
} // namespace ManualRecordStatusRows
constexpr VM_XML_TABLE(kManualRecordStatusXml, "ManualRecordStatusXml", ManualRecordStatus,
                       "ManualRecordStatus", ManualRecordStatusRows::kRows);

namespace ManualSnapshotParameterRows {
using R = ManualSnapshotParameter;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlRecord<SnapshotParameterXml, R, &R::getSnapshotParameter, &R::setSnapshotParameter>(
        "SnapshotParameter"),
};
} // namespace ManualSnapshotParameterRows
constexpr VM_XML_TABLE(kManualSnapshotParameterXml, "ManualSnapshotParameterXml", ManualSnapshotParameter,
                       "ManualSnapshotParameter", ManualSnapshotParameterRows::kRows);

namespace NasStorageParamRows {
using R = NasStorageParam;
constexpr XmlRow kRows[] = {
    xmlAttr("NasIpAddress", &R::getNasIpAddress, &R::setNasIpAddress),
    xmlAttr("NasUserName", &R::getNasUserName, &R::setNasUserName),
    xmlAttr("NasPassword", &R::getNasPassword, &R::setNasPassword),
    xmlAttr("NasPath", &R::getNasPath, &R::setNasPath),
};
} // namespace NasStorageParamRows
constexpr VM_XML_TABLE(kNasStorageParamXml, "NasStorageParamXml", NasStorageParam, "NasStorageParam",
                       NasStorageParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(ManualRecordXml, kManualRecordXml)
VM_TABLE_MAPPER_DEFINE(ManualRecordParameterXml, kManualRecordParameterXml)
VM_TABLE_MAPPER_DEFINE(ManualRecordPolicyXml, kManualRecordPolicyXml)
VM_TABLE_MAPPER_DEFINE(ManualRecordStatusXml, kManualRecordStatusXml)
VM_TABLE_MAPPER_DEFINE(ManualSnapshotParameterXml, kManualSnapshotParameterXml)
VM_TABLE_MAPPER_DEFINE(NasStorageParamXml, kNasStorageParamXml)
