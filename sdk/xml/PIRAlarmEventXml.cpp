#include "xml/PIRAlarmEventXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MotionDetectionRecords.h"

#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmEventXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
constexpr XmlTable kPIRAlarmSourceParamXml{
    "PIRAlarmSourceParamXml", PIRAlarmSourceParam::kTypeId, "PIRAlarmSourceParam", nullptr, 0,
    &kAlarmSourceParamPart};

namespace PIRAlarmEventRows {
using R = PIRAlarmEvent;
constexpr XmlRow kRows[] = {
    xmlRecord<PIRAlarmSourceParamXml, R, &R::getPIRAlarmSourceParam, &R::setPIRAlarmSourceParam>(
        "PIRAlarmSourceParam", XmlChild::Reset)
        .withLines("getConfigNode NODE_PIR_ALARM_SOURCE_PARAM failed\n",
                   "getConfigNode NODE_PIR_ALARM_SOURCE_PARAM failed\n", nullptr),
    xmlList<AlarmOutActionXml, R, &R::getAlarmOutActionList, &R::setAlarmOutActionList>("AlarmOutActionList")
        .VM_CHILD_LINES("NODE_ALARM_OUT_ACTION_LIST", "AlarmOutActionList", "AlarmOutActionList"),
    xmlList<RecordActionParamXml, R, &R::getRecordActionParamList, &R::setRecordActionParamList>(
        "RecordActionParamList")
        .VM_CHILD_LINES("NODE_RECORD_ACTION_PARAM_LIST", "AlarmRecordActionList", "AlarmRecordActionList"),
    xmlList<PTZActionParamXml, R, &R::getPTZActionParamList, &R::setPTZActionParamList>("PTZActionParamList")
        .VM_CHILD_LINES("NODE_ALARM_PTZ_ACTION_LIST", "AlarmPTZActionList", "PTZActionParamList"),
    xmlList<AlarmLinkageParamXml, R, &R::getAlarmLinkageParamList, &R::setAlarmLinkageParamList>(
        "AlarmLinkageParamList")
        .VM_CHILD_LINES("NODE_ALARM_LINKAGE_PARAM_LIST", "AlarmLinkageParamList", "AlarmLinkageParamList"),
};
} // namespace PIRAlarmEventRows
constexpr VM_XML_TABLE(kPIRAlarmEventXml, "PIRAlarmEventXml", PIRAlarmEvent, "PIRAlarmEvent",
                       PIRAlarmEventRows::kRows, nullptr, nullptr, nullptr, false, "PIRAlarmEventXml", 1);

namespace PIRAlarmAbilityRows {
using R = PIRAlarmAbility;
constexpr XmlRow kRows[] = {
    xmlAttr("PIRAlarmSupportFlag", &R::getPIRAlarmSupportFlag, &R::setPIRAlarmSupportFlag),
};
} // namespace PIRAlarmAbilityRows
constexpr VM_XML_TABLE(kPIRAlarmAbilityXml, "PIRAlarmAbilityXml", PIRAlarmAbility, "PIRAlarmAbility",
                       PIRAlarmAbilityRows::kRows);

namespace NetworkAlarmParamRows {
using R = NetworkAlarmParam;
constexpr XmlRow kRows[] = {
    xmlAttr("Interval", &R::getInterval, &R::setInterval),
    xmlList<NetworkAlarmEventXml, R, &R::getNetworkAlarmEventList, &R::setNetworkAlarmEventList>(
        "NetworkAlarmEventList"),
};
} // namespace NetworkAlarmParamRows
constexpr VM_XML_TABLE(kNetworkAlarmParamXml, "NetworkAlarmParamXml", NetworkAlarmParam, "NetworkAlarmParam",
                       NetworkAlarmParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(PIRAlarmSourceParamXml, kPIRAlarmSourceParamXml)
VM_TABLE_MAPPER_DEFINE(PIRAlarmEventXml, kPIRAlarmEventXml)
VM_TABLE_MAPPER_DEFINE(PIRAlarmAbilityXml, kPIRAlarmAbilityXml)
VM_TABLE_MAPPER_DEFINE(NetworkAlarmParamXml, kNetworkAlarmParamXml)
