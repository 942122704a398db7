#include "xml/NVRAlarmEventXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmSettingRecords.h"

#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/RecorderChannelXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
#define VM_EVENT_LIST_ROWS(E)                                                                                \
    xmlList<AlarmLinkageParamXml, E, &E::getAlarmLinkageParamList, &E::setAlarmLinkageParamList>(            \
        "AlarmLinkageParamList")                                                                             \
        .VM_CHILD_LINES("NODE_ALARM_LINKAGE_PARAM_LIST", "AlarmLinkageParamList", "AlarmLinkageParamList"),  \
        xmlList<PTZActionParamXml, E, &E::getPTZActionParamList, &E::setPTZActionParamList>("PTZActionParamList") \
            .VM_CHILD_LINES("NODE_PTZ_ACTION_PARAM_LIST", "PTZActionParamList", "PTZActionParamList"),       \
        xmlList<AlarmOutActionXml, E, &E::getAlarmOutActionList, &E::setAlarmOutActionList>("AlarmOutActionList") \
            .VM_CHILD_LINES("NODE_ALARM_OUT_ACTION_LIST", "AlarmOutActionList", "AlarmOutActionList"),       \
        xmlList<RecordActionParamXml, E, &E::getRecordActionParamList, &E::setRecordActionParamList>(        \
            "RecordActionParamList")                                                                         \
            .VM_CHILD_LINES("NODE_RECORD_ACTION_PARAM_LIST", "RecordActionParamList", "RecordActionParamList"), \
        xmlList<SMTPActionParamXml, E, &E::getSMTPActionParamList, &E::setSMTPActionParamList>(              \
            "SMTPActionParamList")                                                                           \
            .VM_CHILD_LINES("NODE_SMTP_ACTION_PARAM_LIST", "SMTPActionParamList", "SMTPActionParamList")

using Intelligence = NVRIntelligenceAlarmEvent;
constexpr XmlRow kIntelligenceRows[] = {
    xmlRecord<NVRIntelligenceAlarmXml, Intelligence, &Intelligence::getNVRIntelligenceAlarm,
              &Intelligence::setNVRIntelligenceAlarm>("NVRIntelligenceAlarm"),
    VM_EVENT_LIST_ROWS(Intelligence),
};
constexpr VM_XML_TABLE(kIntelligenceXml, "NVRIntelligenceAlarmEventXml", Intelligence, "SessionParam",
                       kIntelligenceRows);

using VideoLost = VideoLostAlarmEvent;
constexpr XmlRow kVideoLostRows[] = {
    xmlRecord<VideoLostAlarmParamXml, VideoLost, &VideoLost::getVideoLostAlarmParam,
              &VideoLost::setVideoLostAlarmParam>("VideoLostAlarmParam"),
    VM_EVENT_LIST_ROWS(VideoLost),
};
constexpr VM_XML_TABLE(kVideoLostXml, "VideoLostAlarmEventXml", VideoLost, "SessionParam", kVideoLostRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(NVRIntelligenceAlarmEventXml, kIntelligenceXml)
VM_TABLE_MAPPER_DEFINE(VideoLostAlarmEventXml, kVideoLostXml)
