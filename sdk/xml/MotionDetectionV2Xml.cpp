#include "xml/MotionDetectionV2Xml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MotionDetectionRecords.h"

#include "xml/AlarmOutActionXml.h"
#include "xml/DetectionAreaXml.h"
#include "xml/ScheduleTimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MotionDetectionParamV2Rows {
using R = MotionDetectionParamV2;
constexpr XmlRow kRows[] = {
    xmlAttr("CheckBlockNum", &R::getCheckBlockNum, &R::setCheckBlockNum),
    xmlAttr("Sensitivity", &R::getSensitivity, &R::setSensitivity),
    xmlRecord<DetectionAreaV2Xml, R, &R::getDetectionArea, &R::setDetectionArea>("DetectionArea"),
};
} // namespace MotionDetectionParamV2Rows
constexpr VM_XML_TABLE(kMotionDetectionParamV2Xml, "MotionDetectionParamV2Xml", MotionDetectionParamV2,
                       "MotionDetectionParamV2", MotionDetectionParamV2Rows::kRows);

namespace MotionDetectionEventV2Rows {
using R = MotionDetectionEventV2;
constexpr XmlRow kRows[] = {
    xmlAttr("EventId", &R::getEventId, &R::setEventId),
    xmlAttr("PolicyId", &R::getPolicyId, &R::setPolicyId),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("MotionDetectionEnableFlag", &R::getMotionDetectionEnableFlag, &R::setMotionDetectionEnableFlag),
    xmlRecord<MotionDetectionParamV2Xml, R, &R::getMotionDetectionParam, &R::setMotionDetectionParam>(
        "MotionDetectionParam"),
    xmlRecord<ScheduleTimeParamXml, R, &R::getScheduleTimeParam, &R::setScheduleTimeParam>(
        "ScheduleTimeParam"),
    xmlList<AlarmOutActionXml, R, &R::getAlarmOutActionList, &R::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<AlarmRecordActionXml, R, &R::getAlarmRecordActionList, &R::setAlarmRecordActionList>(
        "AlarmRecordActionList"),
    xmlList<AlarmPTZActionXml, R, &R::getAlarmPTZActionList, &R::setAlarmPTZActionList>("AlarmPTZActionList"),
    xmlList<AlarmOverlayActionXml, R, &R::getAlarmOverlayActionList, &R::setAlarmOverlayActionList>(
        "AlarmOverlayActionList"),
};
} // namespace MotionDetectionEventV2Rows
constexpr VM_XML_TABLE(kMotionDetectionEventV2Xml, "MotionDetectionEventV2Xml", MotionDetectionEventV2,
                       "MotionDetectionEventV2", MotionDetectionEventV2Rows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(MotionDetectionParamV2Xml, kMotionDetectionParamV2Xml)
VM_TABLE_MAPPER_DEFINE(MotionDetectionEventV2Xml, kMotionDetectionEventV2Xml)
