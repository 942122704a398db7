#include "xml/AlarmIOEventXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/NetworkServiceRecords.h"

#include "xml/AlarmOutActionXml.h"
#include "xml/ScheduleTimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace AlarmIOEventRows {
using R = AlarmIOEvent;
constexpr XmlRow kRows[] = {
    xmlAttr("EventId", &R::getEventId, &R::setEventId),
    xmlAttr("PolicyId", &R::getPolicyId, &R::setPolicyId),
    xmlAttr("AlarmInId", &R::getAlarmInId, &R::setAlarmInId),
    xmlAttr("AlarmIOEnableFlag", &R::getAlarmIOEnableFlag, &R::setAlarmIOEnableFlag),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlRecord<ScheduleTimeParamXml, R, &R::getScheduleTimeParam, &R::setScheduleTimeParam>(
        "ScheduleTimeParam"),
    xmlList<AlarmOutActionXml, R, &R::getAlarmOutActionList, &R::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<AlarmRecordActionXml, R, &R::getAlarmRecordActionList, &R::setAlarmRecordActionList>(
        "AlarmRecordActionList"),
    xmlList<AlarmPTZActionXml, R, &R::getAlarmPTZActionList, &R::setAlarmPTZActionList>("AlarmPTZActionList"),
    xmlList<AlarmOverlayActionXml, R, &R::getAlarmOverlayActionList, &R::setAlarmOverlayActionList>(
        "AlarmOverlayActionList"),
};
} // namespace AlarmIOEventRows
constexpr VM_XML_TABLE(kAlarmIOEventXml, "AlarmIOEventXml", AlarmIOEvent, "AlarmIOEvent",
                       AlarmIOEventRows::kRows);

namespace AlarmRecordPolicyRows {
using R = AlarmRecordPolicy;
constexpr XmlRow kRows[] = {
    xmlAttr("PreTime", &R::getPreTime, &R::setPreTime),
    xmlAttr("DelayTime", &R::getDelayTime, &R::setDelayTime),
    xmlAttr("Locked", &R::getLocked, &R::setLocked),
    xmlAttr("Opened", &R::getOpened, &R::setOpened),
    xmlList<AlarmEventXml, R, &R::getAlarmEventList, &R::setAlarmEventList>("AlarmEventList"),
};
} // namespace AlarmRecordPolicyRows
constexpr VM_XML_TABLE(kAlarmRecordPolicyXml, "AlarmRecordPolicyXml", AlarmRecordPolicy, "AlarmRecordPolicy",
                       AlarmRecordPolicyRows::kRows);

namespace AlarmEventRows {
using R = AlarmEvent;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("AlarmId", &R::getAlarmId, &R::setAlarmId),
};
} // namespace AlarmEventRows
constexpr VM_XML_TABLE(kAlarmEventXml, "AlarmEventXml", AlarmEvent, "AlarmEvent", AlarmEventRows::kRows);

namespace AlarmParamRows {
using R = AlarmParam;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmInterval", &R::getAlarmInterval, &R::setAlarmInterval),
};
} // namespace AlarmParamRows
constexpr VM_XML_TABLE(kAlarmParamXml, "AlarmParamXml", AlarmParam, "AlarmParam", AlarmParamRows::kRows);

namespace AlarmServiceParamRows {
using R = AlarmServiceParam;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmCenterEnableFlag", &R::getAlarmCenterEnableFlag, &R::setAlarmCenterEnableFlag),
    xmlAttr("AlarmCenterServerIP", &R::getAlarmCenterServerIP, &R::setAlarmCenterServerIP),
    xmlAttr("AlarmCenterServerPort", &R::getAlarmCenterServerPort, &R::setAlarmCenterServerPort),
    xmlAttr("IPProtoVer", &R::getIPProtoVer, &R::setIPProtoVer),
};
} // namespace AlarmServiceParamRows
constexpr VM_XML_TABLE(kAlarmServiceParamXml, "AlarmServiceParamXml", AlarmServiceParam, "AlarmServiceParam",
                       AlarmServiceParamRows::kRows);

namespace AlarmDataRows {
using R = AlarmData;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmSourceId", &R::getAlarmSourceId, &R::setAlarmSourceId),
    xmlAttr("AlarmSourceName", &R::getAlarmSourceName, &R::setAlarmSourceName),
    xmlAttr("AlarmTime", &R::getAlarmTime, &R::setAlarmTime),
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("EventType", &R::getEventType, &R::setEventType),
    xmlAttr("AlarmCode", &R::getAlarmCode, &R::setAlarmCode),
    xmlAttr("AlarmFlag", &R::getAlarmFlag, &R::setAlarmFlag),
};
} // namespace AlarmDataRows
constexpr VM_XML_TABLE(kAlarmDataXml, "AlarmDataXml", AlarmData, "AlarmData", AlarmDataRows::kRows);

namespace AlarmExTypeRows {
using R = AlarmExType;
constexpr XmlRow kRows[] = {
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("AlarmExTypeName", &R::getAlarmExTypeName, &R::setAlarmExTypeName),
};
} // namespace AlarmExTypeRows
constexpr VM_XML_TABLE(kAlarmExTypeXml, "AlarmExTypeXml", AlarmExType, "AlarmExType", AlarmExTypeRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(AlarmIOEventXml, kAlarmIOEventXml)
VM_TABLE_MAPPER_DEFINE(AlarmRecordPolicyXml, kAlarmRecordPolicyXml)
VM_TABLE_MAPPER_DEFINE(AlarmEventXml, kAlarmEventXml)
VM_TABLE_MAPPER_DEFINE(AlarmParamXml, kAlarmParamXml)
VM_TABLE_MAPPER_DEFINE(AlarmServiceParamXml, kAlarmServiceParamXml)
VM_TABLE_MAPPER_DEFINE(AlarmDataXml, kAlarmDataXml)
VM_TABLE_MAPPER_DEFINE(AlarmExTypeXml, kAlarmExTypeXml)
