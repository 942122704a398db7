#include "xml/DeviceVideoStatXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kDeviceRecordStatReportRows[] = {
    xmlAttr("DeviceId", &DeviceRecordStatReport::getDeviceId, &DeviceRecordStatReport::setDeviceId),
    xmlAttr("CameraId", &DeviceRecordStatReport::getCameraId, &DeviceRecordStatReport::setCameraId),
    xmlAttr("AvgDataSpeed", &DeviceRecordStatReport::getAvgDataSpeed,
            &DeviceRecordStatReport::setAvgDataSpeed),
    xmlAttr("EnoughSpace", &DeviceRecordStatReport::getEnoughSpace, &DeviceRecordStatReport::setEnoughSpace),
    xmlAttr("CycleWrite", &DeviceRecordStatReport::getCycleWrite, &DeviceRecordStatReport::setCycleWrite),
    xmlAttr("RecordLeftDays", &DeviceRecordStatReport::getRecordLeftDays,
            &DeviceRecordStatReport::setRecordLeftDays),
    xmlAttr("DeviceGroupId", &DeviceRecordStatReport::getDeviceGroupId,
            &DeviceRecordStatReport::setDeviceGroupId),
    xmlAttr("RecordSaveDays", &DeviceRecordStatReport::getRecordSaveDays,
            &DeviceRecordStatReport::setRecordSaveDays),
    xmlValues("RecordDataList", "RecordData", &DeviceRecordStatReport::getRecordDataList,
              &DeviceRecordStatReport::setRecordDataList),
    xmlAttr("UpdateTime", &DeviceRecordStatReport::getUpdateTime, &DeviceRecordStatReport::setUpdateTime),
};
constexpr VM_XML_TABLE(kDeviceRecordStatReportXml, "DeviceRecordStatReportXml", DeviceRecordStatReport,
                       "DeviceRecordStatReport", kDeviceRecordStatReportRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DeviceRecordStatReportXml, kDeviceRecordStatReportXml)
