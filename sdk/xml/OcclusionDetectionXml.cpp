#include "xml/OcclusionDetectionXml.h"

#include "domain/TableMapper.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/MotionDetectionSharedRecords.h"

#include "xml/AlarmOutActionXml.h"
#include "xml/DetectionAreaXml.h"
#include "xml/ScheduleTimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MotionDetectionAbilityConfigureRows {
using R = MotionDetectionAbilityConfigure;
constexpr XmlRow kRows[] = {
    xmlAttr("MinSensitivity", &R::getMinSensitivity, &R::setMinSensitivity),
    xmlAttr("MaxSensitivity", &R::getMaxSensitivity, &R::setMaxSensitivity),
    xmlAttr("MaxWidthCellNumber", &R::getMaxWidthCellNumber, &R::setMaxWidthCellNumber),
    xmlAttr("MaxHeightCellNumber", &R::getMaxHeightCellNumber, &R::setMaxHeightCellNumber),
    xmlAttr("DefaultSensitivity", &R::getDefaultSensitivity, &R::setDefaultSensitivity),
    xmlAttr("DefaultWidthCellNumber", &R::getDefaultWidthCellNumber, &R::setDefaultWidthCellNumber),
    xmlAttr("DefaultHeightCellNumber", &R::getDefaultHeightCellNumber, &R::setDefaultHeightCellNumber),
};
} // namespace MotionDetectionAbilityConfigureRows
constexpr VM_XML_TABLE(kMotionDetectionAbilityConfigureXml, "MotionDetectionAbilityConfigureXml",
                       MotionDetectionAbilityConfigure, "MotionDetectionAbilityConfigure",
                       MotionDetectionAbilityConfigureRows::kRows);

namespace OcclusionDetectionParamRows {
using R = OcclusionDetectionParam;
constexpr XmlRow kRows[] = {
    xmlAttr("Sensitivity", &R::getSensitivity, &R::setSensitivity),
    xmlList<DetectionAreaXml, R, &R::getDetectionAreaList, &R::setDetectionAreaList>("DetectionAreaList"),
};
} // namespace OcclusionDetectionParamRows
constexpr VM_XML_TABLE(kOcclusionDetectionParamXml, "OcclusionDetectionParamXml", OcclusionDetectionParam,
                       "OcclusionDetectionParam", OcclusionDetectionParamRows::kRows);

namespace OcclusionDetectionEventRows {
using R = OcclusionDetectionEvent;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("OcclusionDetectionEnableFlag", &R::getOcclusionDetectionEnableFlag,
            &R::setOcclusionDetectionEnableFlag),
    xmlRecord<OcclusionDetectionParamXml, R, &R::getOcclusionDetectionParam, &R::setOcclusionDetectionParam>(
        "OcclusionDetectionParam"),
    xmlRecord<ScheduleTimeParamXml, R, &R::getScheduleTimeParam, &R::setScheduleTimeParam>(
        "ScheduleTimeParam"),
    xmlList<AlarmOutActionXml, R, &R::getAlarmOutActionList, &R::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<AlarmPTZActionXml, R, &R::getAlarmPTZActionList, &R::setAlarmPTZActionList>("AlarmPTZActionList"),
};
} // namespace OcclusionDetectionEventRows
constexpr VM_XML_TABLE(kOcclusionDetectionEventXml, "OcclusionDetectionEventXml", OcclusionDetectionEvent,
                       "OcclusionDetectionEvent", OcclusionDetectionEventRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(MotionDetectionAbilityConfigureXml, kMotionDetectionAbilityConfigureXml)
VM_TABLE_MAPPER_DEFINE(OcclusionDetectionParamXml, kOcclusionDetectionParamXml)
VM_TABLE_MAPPER_DEFINE(OcclusionDetectionEventXml, kOcclusionDetectionEventXml)
