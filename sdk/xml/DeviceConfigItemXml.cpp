#include "xml/DeviceConfigItemXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceConfigRecords.h"

#include "xml/AudioInfoXml.h"
#include "xml/McuInfoXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kDeviceAVStreamParamRows[] = {
    xmlAttr("DeviceId", &DeviceAVStreamParam::getDeviceId, &DeviceAVStreamParam::setDeviceId),
    xmlList<AVStreamParamXml, DeviceAVStreamParam, &DeviceAVStreamParam::getAVStreamParamList,
            &DeviceAVStreamParam::setAVStreamParamList>("AVStreamParamList"),
};
constexpr VM_XML_TABLE(kDeviceAVStreamParamXml, "DeviceAVStreamParamXml", DeviceAVStreamParam,
                       "DeviceAVStreamParam", kDeviceAVStreamParamRows);

constexpr XmlRow kDeviceConfigureInfoRows[] = {
    xmlAttr("PrimaryCommandID", &DeviceConfigureInfo::getPrimaryCommandID,
            &DeviceConfigureInfo::setPrimaryCommandID),
    xmlAttr("SubCommandID", &DeviceConfigureInfo::getSubCommandID, &DeviceConfigureInfo::setSubCommandID),
};
constexpr VM_XML_TABLE(kDeviceConfigureInfoXml, "DeviceConfigureInfoXml", DeviceConfigureInfo,
                       "DeviceConfigureInfo", kDeviceConfigureInfoRows);

constexpr XmlRow kDeviceDateTimeRows[] = {
    xmlAttr("DeviceId", &DeviceDateTime::getDeviceId, &DeviceDateTime::setDeviceId),
    xmlAttr("TimeZone", &DeviceDateTime::getTimeZone, &DeviceDateTime::setTimeZone),
    xmlAttr("DataFormat", &DeviceDateTime::getDataFormat, &DeviceDateTime::setDataFormat),
    xmlAttr("TimeFormat", &DeviceDateTime::getTimeFormat, &DeviceDateTime::setTimeFormat),
    xmlAttr("DTSOpenFlag", &DeviceDateTime::getDTSOpenFlag, &DeviceDateTime::setDTSOpenFlag),
    xmlAttr("BeginXun", &DeviceDateTime::getBeginXun, &DeviceDateTime::setBeginXun),
    xmlAttr("BeginMonth", &DeviceDateTime::getBeginMonth, &DeviceDateTime::setBeginMonth),
    xmlAttr("BeginWeekly", &DeviceDateTime::getBeginWeekly, &DeviceDateTime::setBeginWeekly),
    xmlAttr("BeginWeekDays", &DeviceDateTime::getBeginWeekDays, &DeviceDateTime::setBeginWeekDays),
    xmlAttr("BeginTime", &DeviceDateTime::getBeginTime, &DeviceDateTime::setBeginTime),
    xmlAttr("EndXun", &DeviceDateTime::getEndXun, &DeviceDateTime::setEndXun),
    xmlAttr("EndMonth", &DeviceDateTime::getEndMonth, &DeviceDateTime::setEndMonth),
    xmlAttr("EndWeekly", &DeviceDateTime::getEndWeekly, &DeviceDateTime::setEndWeekly),
    xmlAttr("EndWeekDays", &DeviceDateTime::getEndWeekDays, &DeviceDateTime::setEndWeekDays),
    xmlAttr("EndTime", &DeviceDateTime::getEndTime, &DeviceDateTime::setEndTime),
};
constexpr VM_XML_TABLE(kDeviceDateTimeXml, "DeviceDateTimeXml", DeviceDateTime, "DeviceDateTime",
                       kDeviceDateTimeRows);

constexpr XmlRow kDeviceImageFormatRows[] = {
    xmlAttr("DeviceId", &DeviceImageFormat::getDeviceId, &DeviceImageFormat::setDeviceId),
    xmlAttr("CameraId", &DeviceImageFormat::getCameraId, &DeviceImageFormat::setCameraId),
    xmlAttr("ImageFormatId", &DeviceImageFormat::getImageFormatId, &DeviceImageFormat::setImageFormatId),
};
constexpr VM_XML_TABLE(kDeviceImageFormatXml, "DeviceImageFormatXml", DeviceImageFormat, "DeviceImageFormat",
                       kDeviceImageFormatRows);

constexpr XmlRow kDeviceMcuInfoRows[] = {
    xmlList<McuInfoXml, DeviceMcuInfo, &DeviceMcuInfo::getMcuInfoList, &DeviceMcuInfo::setMcuInfoList>(
        "McuInfoList"),
};
constexpr VM_XML_TABLE(kDeviceMcuInfoXml, "DeviceMcuInfoXml", DeviceMcuInfo, "DeviceMcuInfo",
                       kDeviceMcuInfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DeviceAVStreamParamXml, kDeviceAVStreamParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceConfigureInfoXml, kDeviceConfigureInfoXml)
VM_TABLE_MAPPER_DEFINE(DeviceDateTimeXml, kDeviceDateTimeXml)
VM_TABLE_MAPPER_DEFINE(DeviceImageFormatXml, kDeviceImageFormatXml)
VM_TABLE_MAPPER_DEFINE(DeviceMcuInfoXml, kDeviceMcuInfoXml)
