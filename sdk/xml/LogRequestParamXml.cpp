#include "xml/LogRequestParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/RecordFileQuerySharedRecords.h"

#include "xml/TimeXml.h"

namespace {
using R = LogRequestParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("UserName", &R::getUserName, &R::setUserName),
    xmlAttr("SelectMode", &R::getSelectMode, &R::setSelectMode),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlRecord<TimeStructXml, R, &R::getStartTime, &R::setStartTime>("StartTime"),
    xmlRecord<TimeStructXml, R, &R::getEndTime, &R::setEndTime>("EndTime"),
};
constexpr VM_XML_TABLE(kTable, "LogRequestParamXml", LogRequestParam, "LogRequestParam", kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(LogRequestParamXml, kTable)
