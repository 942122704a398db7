#include "xml/AlarmOutActionXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include "xml/AlarmLinkageBaseXml.h"
#include "xml/OSDInfoXml.h"
#include "xml/ServerParameterXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace AlarmOutActionRows {
using R = AlarmOutAction;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("AlarmOutId", &R::getAlarmOutId, &R::setAlarmOutId),
    xmlAttr("AlarmOutFlag", &R::getAlarmOutFlag, &R::setAlarmOutFlag),
    xmlAttr("EventTypeId", &R::getEventTypeId, &R::setEventTypeId),
    xmlAttr("AlarmTime", &R::getAlarmTime, &R::setAlarmTime),
};
} // namespace AlarmOutActionRows
constexpr VM_XML_TABLE(kAlarmOutActionXml, "AlarmOutActionXml", AlarmOutAction, "AlarmOutAction",
                       AlarmOutActionRows::kRows, &kAlarmActionParamPart);

namespace AlarmPTZActionRows {
using R = AlarmPTZAction;
constexpr XmlRow kRows[] = {
    xmlAttr("EventTypeId", &R::getEventTypeId, &R::setEventTypeId),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("ComId", &R::getComId, &R::setComId),
    xmlAttr("PtzId", &R::getPtzId, &R::setPtzId),
    xmlAttr("PtzOperationCmd", &R::getPtzOperationCmd, &R::setPtzOperationCmd),
    xmlAttr("PtzOperationCmdLen", &R::getPtzOperationCmdLen, &R::setPtzOperationCmdLen),
    xmlAttr("Reserve", &R::getReserve, &R::setReserve),
};
} // namespace AlarmPTZActionRows
constexpr VM_XML_TABLE(kAlarmPTZActionXml, "AlarmPTZActionXml", AlarmPTZAction, "AlarmPTZAction",
                       AlarmPTZActionRows::kRows);

namespace AlarmPTZActionExRows {
using R = AlarmPTZActionEx;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("PtzCmd", &R::getPtzCmd, &R::setPtzCmd),
};
} // namespace AlarmPTZActionExRows
constexpr VM_XML_TABLE(kAlarmPTZActionExXml, "AlarmPTZActionExXml", AlarmPTZActionEx, "AlarmPTZActionEx",
                       AlarmPTZActionExRows::kRows);

namespace AlarmRecordActionRows {
using R = AlarmRecordAction;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("PreRecordTime", &R::getPreRecordTime, &R::setPreRecordTime),
    xmlAttr("RecordTime", &R::getRecordTime, &R::setRecordTime),
    xmlAttr("EventTypeId", &R::getEventTypeId, &R::setEventTypeId),
    xmlAttr("EnableRecordAudio", &R::getEnableRecordAudio, &R::setEnableRecordAudio),
};
} // namespace AlarmRecordActionRows
constexpr VM_XML_TABLE(kAlarmRecordActionXml, "AlarmRecordActionXml", AlarmRecordAction, "AlarmRecordAction",
                       AlarmRecordActionRows::kRows, &kAlarmActionParamPart);

namespace AlarmOverlayActionRows {
using R = AlarmOverlayAction;
constexpr XmlRow kRows[] = {
    xmlAttr("EventTypeId", &R::getEventTypeId, &R::setEventTypeId),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlRecord<OSDInfoXml, R, &R::getOSDInfo, &R::setOSDInfo>("OSDInfo"),
};
} // namespace AlarmOverlayActionRows
constexpr VM_XML_TABLE(kAlarmOverlayActionXml, "AlarmOverlayActionXml", AlarmOverlayAction,
                       "AlarmOverlayAction", AlarmOverlayActionRows::kRows);

namespace AlarmActionRows {
using R = AlarmAction;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("SourceId", &R::getSourceId, &R::setSourceId),
    xmlRecord<SendMailActionXml, R, &R::getSendMailAction, &R::setSendMailAction>("SendMailAction"),
    xmlList<AlarmPTZActionExXml, R, &R::getAlarmPTZList, &R::setAlarmPTZList>("AlarmPTZList"),
    xmlValues("AlarmOutList", "AlarmOut", &R::getAlarmOutList, &R::setAlarmOutList),
};
} // namespace AlarmActionRows
constexpr VM_XML_TABLE(kAlarmActionXml, "AlarmActionXml", AlarmAction, "AlarmAction", AlarmActionRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(AlarmOutActionXml, kAlarmOutActionXml)
VM_TABLE_MAPPER_DEFINE(AlarmPTZActionXml, kAlarmPTZActionXml)
VM_TABLE_MAPPER_DEFINE(AlarmPTZActionExXml, kAlarmPTZActionExXml)
VM_TABLE_MAPPER_DEFINE(AlarmRecordActionXml, kAlarmRecordActionXml)
VM_TABLE_MAPPER_DEFINE(AlarmOverlayActionXml, kAlarmOverlayActionXml)
VM_TABLE_MAPPER_DEFINE(AlarmActionXml, kAlarmActionXml)
