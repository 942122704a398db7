#include "xml/DeviceVideoStatXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceConfigTimeStatsRecords.h"
#include "domain/records/WorkStateEncodeDisplayRecords.h"

#include "xml/CameraCanvasXml.h"
#include "xml/OSDFontAbilityXml.h"
#include "xml/ROIColorResolutionXml.h"
#include "xml/VideoEncodeQualityXml.h"
#include "xml/VideoOutputOSDXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kDeviceVideoEncodeQualityRows[] = {
    xmlAttr("CameraID", &DeviceVideoEncodeQuality::getCameraID, &DeviceVideoEncodeQuality::setCameraID),
    xmlList<VideoEncodeQualityXml, DeviceVideoEncodeQuality,
            &DeviceVideoEncodeQuality::getVideoEncodeQualityList,
            &DeviceVideoEncodeQuality::setVideoEncodeQualityList>("VideoEncodeQualityList"),
};
constexpr VM_XML_TABLE(kDeviceVideoEncodeQualityXml, "DeviceVideoEncodeQualityXml", DeviceVideoEncodeQuality,
                       "DeviceVideoEncodeQuality", kDeviceVideoEncodeQualityRows);

constexpr XmlRow kDeviceROIInfoParamRows[] = {
    xmlRecord<CameraInfoXml, DeviceROIInfoParam, &DeviceROIInfoParam::getCameraInfo,
              &DeviceROIInfoParam::setCameraInfo>("CameraInfo"),
    xmlList<ROIInfoParamXml, DeviceROIInfoParam, &DeviceROIInfoParam::getROIInfoParamList,
            &DeviceROIInfoParam::setROIInfoParamList>("ROIInfoParamList"),
};
constexpr VM_XML_TABLE(kDeviceROIInfoParamXml, "DeviceROIInfoParamXml", DeviceROIInfoParam,
                       "DeviceROIInfoParam", kDeviceROIInfoParamRows);

constexpr XmlRow kDeviceOSDInfoRows[] = {
    xmlAttr("PositionOSDType", &DeviceOSDInfo::getPositionOSDType, &DeviceOSDInfo::setPositionOSDType),
    xmlRecord<OSDPrintTimeXml, DeviceOSDInfo, &DeviceOSDInfo::getOSDPrintTime,
              &DeviceOSDInfo::setOSDPrintTime>("OSDPrintTime"),
    xmlList<VideoOSDInfoXml, DeviceOSDInfo, &DeviceOSDInfo::getVideoOSDInfoList,
            &DeviceOSDInfo::setVideoOSDInfoList>("VideoOSDInfoList"),
};
constexpr VM_XML_TABLE(kDeviceOSDInfoXml, "DeviceOSDInfoXml", DeviceOSDInfo, "DeviceOSDInfo",
                       kDeviceOSDInfoRows);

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

VM_TABLE_MAPPER_DEFINE(DeviceVideoEncodeQualityXml, kDeviceVideoEncodeQualityXml)
VM_TABLE_MAPPER_DEFINE(DeviceROIInfoParamXml, kDeviceROIInfoParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceOSDInfoXml, kDeviceOSDInfoXml)
VM_TABLE_MAPPER_DEFINE(DeviceRecordStatReportXml, kDeviceRecordStatReportXml)
