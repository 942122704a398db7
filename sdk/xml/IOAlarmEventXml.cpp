#include "xml/IOAlarmEventXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmEventRecords.h"

#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/AlarmSourceKindsXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MotionDetectEventRows {
using R = MotionDetectEvent;
constexpr XmlRow kRows[] = {
    xmlRecord<MotionDetectSourceParamXml, R, &R::getMotionDetectSourceParam, &R::setMotionDetectSourceParam>(
        "MotionDetectSourceParam"),
    xmlList<AlarmLinkageParamXml, R, &R::getAlarmLinkageParamList, &R::setAlarmLinkageParamList>(
        "AlarmLinkageParamList"),
    xmlList<PTZActionParamXml, R, &R::getPTZActionParamList, &R::setPTZActionParamList>("PTZActionParamList"),
    xmlList<AlarmOutActionXml, R, &R::getAlarmOutActionList, &R::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<RecordActionParamXml, R, &R::getRecordActionParamList, &R::setRecordActionParamList>(
        "RecordActionParamList"),
};
} // namespace MotionDetectEventRows
constexpr VM_XML_TABLE(kMotionDetectEventXml, "MotionDetectEventXml", MotionDetectEvent, "MotionDetectEvent",
                       MotionDetectEventRows::kRows);

namespace IOAlarmEventRows {
using R = IOAlarmEvent;
constexpr XmlRow kRows[] = {
    xmlRecord<IOAlarmInSourceParamXml, R, &R::getIOAlarmInSourceParam, &R::setIOAlarmInSourceParam>(
        "IOAlarmInSourceParam"),
    xmlList<AlarmLinkageParamXml, R, &R::getAlarmLinkageParamList, &R::setAlarmLinkageParamList>(
        "AlarmLinkageParamList"),
    xmlList<PTZActionParamXml, R, &R::getPTZActionParamList, &R::setPTZActionParamList>("PTZActionParamList"),
    xmlList<AlarmOutActionXml, R, &R::getAlarmOutActionList, &R::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<RecordActionParamXml, R, &R::getRecordActionParamList, &R::setRecordActionParamList>(
        "RecordActionParamList"),
};
} // namespace IOAlarmEventRows
constexpr VM_XML_TABLE(kIOAlarmEventXml, "IOAlarmEventXml", IOAlarmEvent, "IOAlarmEvent",
                       IOAlarmEventRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(MotionDetectEventXml, kMotionDetectEventXml)
VM_TABLE_MAPPER_DEFINE(IOAlarmEventXml, kIOAlarmEventXml)
