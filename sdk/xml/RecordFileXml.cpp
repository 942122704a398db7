#include "xml/RecordFileXml.h"

#include "domain/TableMapper.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryFileRecords.h"

#include "xml/RecordingScheduleXml.h"
#include "xml/TimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace RecordInfoRows {
using R = RecordInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("RecordBeginTime", &R::getRecordBeginTime, &R::setRecordBeginTime),
    xmlRecord<TimeStructXml, R, &R::getRecordBeginTimeStruct, &R::setRecordBeginTimeStruct>(
        "RecordBeginTimeStruct"),
    xmlAttr("RecordEndTime", &R::getRecordEndTime, &R::setRecordEndTime),
    xmlRecord<TimeStructXml, R, &R::getRecordEndTimeStruct, &R::setRecordEndTimeStruct>(
        "RecordEndTimeStruct"),
    xmlAttr("LockFile", &R::getLockFile, &R::setLockFile),
    xmlAttr("Alarm", &R::getAlarm, &R::setAlarm),
};
} // namespace RecordInfoRows
constexpr VM_XML_TABLE(kRecordInfoXml, "RecordInfoXml", RecordInfo, "RecordInfo", RecordInfoRows::kRows);

namespace RecordFileRows {
using R = RecordFile;
constexpr XmlRow kRows[] = {
    xmlAttr("Id", &R::getId, &R::setId),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceName", &R::getDeviceName, &R::setDeviceName),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("CameraName", &R::getCameraName, &R::setCameraName),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("RecordFileName", &R::getRecordFileName, &R::setRecordFileName),
    xmlAttr("RecordTime", &R::getRecordTime, &R::setRecordTime),
    xmlAttr("RecordType", &R::getRecordType, &R::setRecordType),
    xmlAttr("AlarmId", &R::getAlarmId, &R::setAlarmId),
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("FileByteLength", &R::getFileByteLength, &R::setFileByteLength),
    xmlAttr("FileTimeLength", &R::getFileTimeLength, &R::setFileTimeLength),
    xmlAttr("ImageFormatId", &R::getImageFormatId, &R::setImageFormatId),
};
} // namespace RecordFileRows
constexpr VM_XML_TABLE(kRecordFileXml, "RecordFileXml", RecordFile, "RecordFile", RecordFileRows::kRows);

namespace RecordFileExRows {
using R = RecordFileEx;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("RecordFileBeginTime", &R::getRecordFileBeginTime, &R::setRecordFileBeginTime),
    xmlRecord<TimeStructXml, R, &R::getStructRecordFileBeginTime, &R::setStructRecordFileBeginTime>(
        "StructRecordFileBeginTime"),
    xmlAttr("RecordFileName", &R::getRecordFileName, &R::setRecordFileName),
    xmlRecord<RecordDirInfoXml, R, &R::getRecordDirInfo, &R::setRecordDirInfo>("RecordDirInfo"),
};
} // namespace RecordFileExRows
constexpr VM_XML_TABLE(kRecordFileExXml, "RecordFileExXml", RecordFileEx, "RecordFileEx",
                       RecordFileExRows::kRows);

namespace RecordFileSearchParamRows {
using R = RecordFileSearchParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceName", &R::getDeviceName, &R::setDeviceName),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("CameraName", &R::getCameraName, &R::setCameraName),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("RecordFileName", &R::getRecordFileName, &R::setRecordFileName),
    xmlAttr("StartTime", &R::getStartTime, &R::setStartTime),
    xmlAttr("EndTime", &R::getEndTime, &R::setEndTime),
    xmlAttr("RecordType", &R::getRecordType, &R::setRecordType),
    xmlAttr("AlarmId", &R::getAlarmId, &R::setAlarmId),
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("ImageFormatId", &R::getImageFormatId, &R::setImageFormatId),
};
} // namespace RecordFileSearchParamRows
constexpr VM_XML_TABLE(kRecordFileSearchParamXml, "RecordFileSearchParamXml", RecordFileSearchParam,
                       "RecordFileSearchParam", RecordFileSearchParamRows::kRows);

namespace RecordSummaryInfoRows {
using R = RecordSummaryInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("RecordBeginTime", &R::getRecordBeginTime, &R::setRecordBeginTime),
    xmlAttr("RecordEndTime", &R::getRecordEndTime, &R::setRecordEndTime),
    xmlRecord<TimeStructXml, R, &R::getRecordBeginTimeStruct, &R::setRecordBeginTimeStruct>(
        "RecordBeginTimeStruct"),
    xmlRecord<TimeStructXml, R, &R::getRecordEndTimeStruct, &R::setRecordEndTimeStruct>(
        "RecordEndTimeStruct"),
};
} // namespace RecordSummaryInfoRows
constexpr VM_XML_TABLE(kRecordSummaryInfoXml, "RecordSummaryInfoXml", RecordSummaryInfo, "RecordSummaryInfo",
                       RecordSummaryInfoRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(RecordInfoXml, kRecordInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordFileXml, kRecordFileXml)
VM_TABLE_MAPPER_DEFINE(RecordFileExXml, kRecordFileExXml)
VM_TABLE_MAPPER_DEFINE(RecordFileSearchParamXml, kRecordFileSearchParamXml)
VM_TABLE_MAPPER_DEFINE(RecordSummaryInfoXml, kRecordSummaryInfoXml)
