#include "xml/MotionDetectionXml.h"

#include "domain/TableMapper.h"
#include "domain/records/MotionDetectionRecords.h"

#include "xml/AlarmOutActionXml.h"
#include "xml/DetectionAreaXml.h"
#include "xml/ScheduleTimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MotionDetectionParamRows {
using R = MotionDetectionParam;
constexpr XmlRow kRows[] = {
    xmlAttr("ToUpCheckFlag", &R::getToUpCheckFlag, &R::setToUpCheckFlag),
    xmlAttr("ToDownCheckFlag", &R::getToDownCheckFlag, &R::setToDownCheckFlag),
    xmlAttr("ToLeftCheckFlag", &R::getToLeftCheckFlag, &R::setToLeftCheckFlag),
    xmlAttr("ToRightCheckFlag", &R::getToRightCheckFlag, &R::setToRightCheckFlag),
    xmlAttr("AreaMaskFlag", &R::getAreaMaskFlag, &R::setAreaMaskFlag),
    xmlAttr("CheckBlockNum", &R::getCheckBlockNum, &R::setCheckBlockNum),
    xmlAttr("Sensitivity", &R::getSensitivity, &R::setSensitivity),
    xmlAttr("ImageFormatId", &R::getImageFormatId, &R::setImageFormatId),
    xmlAttr("FrameInterval", &R::getFrameInterval, &R::setFrameInterval),
    xmlList<DetectionAreaXml, R, &R::getDetectionAreaList, &R::setDetectionAreaList>("DetectionAreaList"),
};
} // namespace MotionDetectionParamRows
constexpr VM_XML_TABLE(kMotionDetectionParamXml, "MotionDetectionParamXml", MotionDetectionParam,
                       "MotionDetectionParam", MotionDetectionParamRows::kRows);

namespace MotionDetectionEventRows {
using R = MotionDetectionEvent;
constexpr XmlRow kRows[] = {
    xmlAttr("EventId", &R::getEventId, &R::setEventId),
    xmlAttr("PolicyId", &R::getPolicyId, &R::setPolicyId),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("MotionDetectionEnableFlag", &R::getMotionDetectionEnableFlag, &R::setMotionDetectionEnableFlag),
    xmlRecord<MotionDetectionParamXml, R, &R::getMotionDetectionParam, &R::setMotionDetectionParam>(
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
} // namespace MotionDetectionEventRows
constexpr VM_XML_TABLE(kMotionDetectionEventXml, "MotionDetectionEventXml", MotionDetectionEvent,
                       "MotionDetectionEvent", MotionDetectionEventRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(MotionDetectionParamXml, kMotionDetectionParamXml)
VM_TABLE_MAPPER_DEFINE(MotionDetectionEventXml, kMotionDetectionEventXml)
