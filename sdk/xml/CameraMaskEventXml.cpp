#include "xml/CameraMaskEventXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmLogRecords.h"

#include "xml/AlarmOutActionXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kCameraMaskEventRows[] = {
    xmlAttr("DetectType", &CameraMaskEvent::getDetectType, &CameraMaskEvent::setDetectType),
    xmlAttr("EventId", &CameraMaskEvent::getEventId, &CameraMaskEvent::setEventId),
    xmlAttr("PolicyId", &CameraMaskEvent::getPolicyId, &CameraMaskEvent::setPolicyId),
    xmlAttr("DeviceId", &CameraMaskEvent::getDeviceId, &CameraMaskEvent::setDeviceId),
    xmlAttr("CameraId", &CameraMaskEvent::getCameraId, &CameraMaskEvent::setCameraId),
    xmlList<AlarmOutActionXml, CameraMaskEvent, &CameraMaskEvent::getAlarmOutAction,
            &CameraMaskEvent::setAlarmOutAction>("AlarmOutAction"),
    xmlList<AlarmRecordActionXml, CameraMaskEvent, &CameraMaskEvent::getAlarmRecordAction,
            &CameraMaskEvent::setAlarmRecordAction>("AlarmRecordAction"),
    xmlList<AlarmPTZActionXml, CameraMaskEvent, &CameraMaskEvent::getAlarmPTZAction,
            &CameraMaskEvent::setAlarmPTZAction>("AlarmPTZAction"),
    xmlList<AlarmOverlayActionXml, CameraMaskEvent, &CameraMaskEvent::getAlarmOverlayAction,
            &CameraMaskEvent::setAlarmOverlayAction>("AlarmOverlayAction"),
};
constexpr VM_XML_TABLE(kCameraMaskEventXml, "CameraMaskEventXml", CameraMaskEvent, "CameraMaskEvent",
                       kCameraMaskEventRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CameraMaskEventXml, kCameraMaskEventXml)
