#include "xml/SnapshotSettingXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/SnapshotImageSharedRecords.h"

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
} // namespace

VM_TABLE_MAPPER_DEFINE(SnapshotParamXml, kSnapshotParamXml)
VM_TABLE_MAPPER_DEFINE(SnapshotFileXml, kSnapshotFileXml)
VM_TABLE_MAPPER_DEFINE(SnapShotConfigXml, kSnapShotConfigXml)
VM_TABLE_MAPPER_DEFINE(SnapshotParamEXXml, kSnapshotParamEXXml)
VM_TABLE_MAPPER_DEFINE(SnapshotParameterXml, kSnapshotParameterXml)
