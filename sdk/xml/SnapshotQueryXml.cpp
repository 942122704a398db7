#include "xml/SnapshotQueryXml.h"

#include "domain/TableMapper.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/SnapshotQueryRecords.h"

#include "xml/QueryInfoXml.h"
#include "xml/SnapshotSettingXml.h"
#include "xml/TimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace SnapshotTriggerParameterRows {
using R = SnapshotTriggerParameter;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("Quality", &R::getQuality, &R::setQuality),
    xmlAttr("PicNumber", &R::getPicNumber, &R::setPicNumber),
    xmlAttr("TriggerDelay", &R::getTriggerDelay, &R::setTriggerDelay),
    xmlAttr("SnapshotInterval", &R::getSnapshotInterval, &R::setSnapshotInterval),
    xmlAttr("Gain", &R::getGain, &R::setGain),
    xmlAttr("ShutterTime", &R::getShutterTime, &R::setShutterTime),
    xmlAttr("ExposalDelay", &R::getExposalDelay, &R::setExposalDelay),
    xmlAttr("SparkFlag", &R::getSparkFlag, &R::setSparkFlag),
    xmlAttr("SparkState", &R::getSparkState, &R::setSparkState),
    xmlAttr("SparkIOId", &R::getSparkIOId, &R::setSparkIOId),
    xmlAttr("SparkReloadTime", &R::getSparkReloadTime, &R::setSparkReloadTime),
    xmlAttr("SparkDuration", &R::getSparkDuration, &R::setSparkDuration),
    xmlAttr("SparkType", &R::getSparkType, &R::setSparkType),
    xmlAttr("SparkDelay", &R::getSparkDelay, &R::setSparkDelay),
    xmlValues("AlarmInIdList", "AlarmInId", &R::getAlarmInIdList, &R::setAlarmInIdList),
};
} // namespace SnapshotTriggerParameterRows
constexpr VM_XML_TABLE(kSnapshotTriggerParameterXml, "SnapshotTriggerParameterXml", SnapshotTriggerParameter,
                       "SnapshotTriggerParameter", SnapshotTriggerParameterRows::kRows);

namespace SnapshotStorageParamRows {
using R = SnapshotStorageParam;
constexpr XmlRow kRows[] = {
    xmlAttr("ServerType", &R::getServerType, &R::setServerType),
    xmlAttr("ServerAddress", &R::getServerAddress, &R::setServerAddress),
};
} // namespace SnapshotStorageParamRows
constexpr VM_XML_TABLE(kSnapshotStorageParamXml, "SnapshotStorageParamXml", SnapshotStorageParam,
                       "SnapshotStorageParam", SnapshotStorageParamRows::kRows);

namespace SnapshotStatusRows {
using R = SnapshotStatus;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("Status", &R::getStatus, &R::setStatus),
};
} // namespace SnapshotStatusRows
constexpr VM_XML_TABLE(kSnapshotStatusXml, "SnapshotStatusXml", SnapshotStatus, "SnapshotStatus",
                       SnapshotStatusRows::kRows);

namespace SnapshotSpaceInfoRows {
using R = SnapshotSpaceInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("UseableSpace", &R::getUseableSpace, &R::setUseableSpace),
};
} // namespace SnapshotSpaceInfoRows
constexpr VM_XML_TABLE(kSnapshotSpaceInfoXml, "SnapshotSpaceInfoXml", SnapshotSpaceInfo, "SnapshotSpaceInfo",
                       SnapshotSpaceInfoRows::kRows);

namespace SnapshotQueryResultRows {
using R = SnapshotQueryResult;
constexpr XmlRow kRows[] = {
    xmlList<SnapshotFileXml, R, &R::getSnapshotFileList, &R::setSnapshotFileList>("SnapshotFileList"),
};
} // namespace SnapshotQueryResultRows
constexpr VM_XML_TABLE(kSnapshotQueryResultXml, "SnapshotQueryResultXml", SnapshotQueryResult,
                       "SnapshotQueryResult", SnapshotQueryResultRows::kRows);

namespace SnapshotQueryInfoRows {
using R = SnapshotQueryInfo;
constexpr XmlRow kRows[] = {
    xmlRecord<QueryInfoXml, R, &R::getQueryInfo, &R::setQueryInfo>("QueryInfo"),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("SnapshotType", &R::getSnapshotType, &R::setSnapshotType),
    xmlAttr("LockFlag", &R::getLockFlag, &R::setLockFlag),
};
} // namespace SnapshotQueryInfoRows
constexpr VM_XML_TABLE(kSnapshotQueryInfoXml, "SnapshotQueryInfoXml", SnapshotQueryInfo, "SnapshotQueryInfo",
                       SnapshotQueryInfoRows::kRows);

namespace SnapshotQueryConditionRows {
using R = SnapshotQueryCondition;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("QueryBeginTime", &R::getQueryBeginTime, &R::setQueryBeginTime),
    xmlRecord<TimeStructXml, R, &R::getStructQueryBeginTime, &R::setStructQueryBeginTime>(
        "StructQueryBeginTime"),
    xmlAttr("QueryEndTime", &R::getQueryEndTime, &R::setQueryEndTime),
    xmlRecord<TimeStructXml, R, &R::getStructQueryEndTime, &R::setStructQueryEndTime>("StructQueryEndTime"),
    xmlAttr("SnapshotType", &R::getSnapshotType, &R::setSnapshotType),
    xmlAttr("LockFlag", &R::getLockFlag, &R::setLockFlag),
};
} // namespace SnapshotQueryConditionRows
constexpr VM_XML_TABLE(kSnapshotQueryConditionXml, "SnapshotQueryConditionXml", SnapshotQueryCondition,
                       "SnapshotQueryCondition", SnapshotQueryConditionRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(SnapshotTriggerParameterXml, kSnapshotTriggerParameterXml)
VM_TABLE_MAPPER_DEFINE(SnapshotStorageParamXml, kSnapshotStorageParamXml)
VM_TABLE_MAPPER_DEFINE(SnapshotStatusXml, kSnapshotStatusXml)
VM_TABLE_MAPPER_DEFINE(SnapshotSpaceInfoXml, kSnapshotSpaceInfoXml)
VM_TABLE_MAPPER_DEFINE(SnapshotQueryResultXml, kSnapshotQueryResultXml)
VM_TABLE_MAPPER_DEFINE(SnapshotQueryInfoXml, kSnapshotQueryInfoXml)
VM_TABLE_MAPPER_DEFINE(SnapshotQueryConditionXml, kSnapshotQueryConditionXml)
