#include "xml/AlarmActionParamKindsXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include "xml/AlarmLinkageBaseXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace SMTPActionParamRows {
using R = SMTPActionParam;
constexpr XmlRow kRows[] = {
    xmlAttr("SMTPServerAddr", &R::getSMTPServerAddr, &R::setSMTPServerAddr),
    xmlAttr("SMTPServerPort", &R::getSMTPServerPort, &R::setSMTPServerPort),
    xmlAttr("SMTPUserName", &R::getSMTPUserName, &R::setSMTPUserName),
    xmlAttr("SMTPPassword", &R::getSMTPPassword, &R::setSMTPPassword),
    xmlAttr("SenderEmailAddress", &R::getSenderEmailAddress, &R::setSenderEmailAddress),
    xmlValues("RecipientEmailAddressList", "RecipientEmailAddress", &R::getRecipientEmailAddressList,
              &R::setRecipientEmailAddressList),
    xmlAttr("AttachmentImageQuality", &R::getAttachmentImageQuality, &R::setAttachmentImageQuality),
    xmlAttr("TransportMode", &R::getTransportMode, &R::setTransportMode),
};
} // namespace SMTPActionParamRows
constexpr VM_XML_TABLE(kSMTPActionParamXml, "SMTPActionParamXml", SMTPActionParam, "SMTPActionParam",
                       SMTPActionParamRows::kRows, &kAlarmActionParamPart);

namespace RecordActionParamRows {
using R = RecordActionParam;
constexpr XmlRow kRows[] = {
    xmlAttr("PreRecordFlag", &R::getPreRecordFlag, &R::setPreRecordFlag),
    xmlAttr("DelayRecordTime", &R::getDelayRecordTime, &R::setDelayRecordTime),
};
} // namespace RecordActionParamRows
constexpr VM_XML_TABLE(kRecordActionParamXml, "RecordActionParamXml", RecordActionParam, "RecordActionParam",
                       RecordActionParamRows::kRows, &kAlarmActionParamPart);

namespace PTZActionParamRows {
using R = PTZActionParam;
constexpr XmlRow kRows[] = {
    xmlAttr("PTZActionType", &R::getPTZActionType, &R::setPTZActionType),
    xmlAttr("PTZActionID", &R::getPTZActionID, &R::setPTZActionID),
    xmlAttr("PTZChannelID", &R::getPTZChannelID, &R::setPTZChannelID),
};
} // namespace PTZActionParamRows
constexpr VM_XML_TABLE(kPTZActionParamXml, "PTZActionParamXml", PTZActionParam, "PTZActionParam",
                       PTZActionParamRows::kRows, &kAlarmActionParamPart);

namespace IOAlarmOutActionParamRows {
using R = IOAlarmOutActionParam;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmOutSignal", &R::getAlarmOutSignal, &R::setAlarmOutSignal),
    xmlAttr("AlarmOutMode", &R::getAlarmOutMode, &R::setAlarmOutMode),
    xmlAttr("AlarmOutFrequency", &R::getAlarmOutFrequency, &R::setAlarmOutFrequency),
    xmlAttr("AlarmTime", &R::getAlarmTime, &R::setAlarmTime),
};
} // namespace IOAlarmOutActionParamRows
constexpr VM_XML_TABLE(kIOAlarmOutActionParamXml, "IOAlarmOutActionParamXml", IOAlarmOutActionParam,
                       "IOAlarmOutActionParam", IOAlarmOutActionParamRows::kRows, &kAlarmActionParamPart);

} // namespace

VM_TABLE_MAPPER_DEFINE(SMTPActionParamXml, kSMTPActionParamXml)
VM_TABLE_MAPPER_DEFINE(RecordActionParamXml, kRecordActionParamXml)
VM_TABLE_MAPPER_DEFINE(PTZActionParamXml, kPTZActionParamXml)
VM_TABLE_MAPPER_DEFINE(IOAlarmOutActionParamXml, kIOAlarmOutActionParamXml)
