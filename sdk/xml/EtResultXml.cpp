#include "xml/EtResultXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSessionRecords.h"

#include "xml/RS485DeviceXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
using R1 = EtSplitHead;
constexpr XmlRow kSplitHeadRows[] = {xmlAttr("SplitNum", &R1::getSplitNum, &R1::setSplitNum)};
constexpr VM_XML_TABLE(kEtSplitHeadXml, "EtSplitHeadXml", EtSplitHead, "EtSplitHead", kSplitHeadRows);

using R2 = EtSessionId;
constexpr XmlRow kSessionIdRows[] = {xmlAttr("SessionId", &R2::getSessionId, &R2::setSessionId)};
constexpr VM_XML_TABLE(kEtSessionIdXml, "EtSessionIdXml", EtSessionId, "EtSessionId", kSessionIdRows);

using R3 = EtSensorType;
constexpr XmlRow kSensorTypeRows[] = {xmlAttr("SensorType", &R3::getSensorType, &R3::setSensorType)};
constexpr VM_XML_TABLE(kEtSensorTypeXml, "EtSensorTypeXml", EtSensorType, "EtSensorType", kSensorTypeRows);

using R4 = EtSecurity;
constexpr XmlRow kSecurityRows[] = {xmlAttr("SubCommandID", &R4::getSubCommandID, &R4::setSubCommandID),
                                    xmlAttr("OperatorType", &R4::getOperatorType, &R4::setOperatorType)};
constexpr VM_XML_TABLE(kEtSecurityXml, "EtSecurityXml", EtSecurity, "EtSecurity", kSecurityRows);

using R5 = EtScheme;
constexpr XmlRow kSchemeRows[] = {xmlAttr("Scheme", &R5::getScheme, &R5::setScheme)};
constexpr VM_XML_TABLE(kEtSchemeXml, "EtSchemeXml", EtScheme, "EtScheme", kSchemeRows);

using R6 = EtScheduleTime;
constexpr XmlRow kScheduleTimeRows[] = {xmlAttr("WeekDay", &R6::getWeekDay, &R6::setWeekDay),
                                        xmlAttr("StartTime", &R6::getStartTime, &R6::setStartTime),
                                        xmlAttr("EndTime", &R6::getEndTime, &R6::setEndTime)};
constexpr VM_XML_TABLE(kEtScheduleTimeXml, "EtScheduleTimeXml", EtScheduleTime, "EtScheduleTime",
                       kScheduleTimeRows);

using R7 = EtRS485Data;
constexpr XmlRow kRS485DataRows[] = {xmlAttr("DataLen", &R7::getDataLen, &R7::setDataLen),
                                     xmlAttr("Type", &R7::getType, &R7::setType)};
constexpr VM_XML_TABLE(kEtRS485DataXml, "EtRS485DataXml", EtRS485Data, "EtRS485Data", kRS485DataRows);

// The child is appended before "DataChannelId" is set, yet prints after the attributes.
using ChannelReq = EtRS485ChannelReq;
constexpr XmlRow kRS485ChannelReqRows[] = {
    xmlRecord<RS485DeviceXml, ChannelReq, &ChannelReq::getRS485Device, &ChannelReq::setRS485Device>(
        "RS485Device"),
    xmlAttr("DataChannelId", &ChannelReq::getDataChannelId, &ChannelReq::setDataChannelId)};
constexpr VM_XML_TABLE(kEtRS485ChannelReqXml, "EtRS485ChannelReqXml", EtRS485ChannelReq, "EtRS485ChannelReq",
                       kRS485ChannelReqRows);

using R8 = EtRS485ChannelClose;
constexpr XmlRow kRS485ChannelCloseRows[] = {xmlAttr("ComId", &R8::getComId, &R8::setComId),
                                             xmlAttr("ConsumerId", &R8::getConsumerId, &R8::setConsumerId)};
constexpr VM_XML_TABLE(kEtRS485ChannelCloseXml, "EtRS485ChannelCloseXml", EtRS485ChannelClose,
                       "EtRS485ChannelClose", kRS485ChannelCloseRows);

using R9 = EtResultNumber;
constexpr XmlRow kResultNumberRows[] = {xmlAttr("TotalNumber", &R9::getTotalNumber, &R9::setTotalNumber),
                                        xmlAttr("LeaveNumber", &R9::getLeaveNumber, &R9::setLeaveNumber)};
constexpr VM_XML_TABLE(kEtResultNumberXml, "EtResultNumberXml", EtResultNumber, "EtResultNumber",
                       kResultNumberRows);

using R10 = EtResult;
constexpr XmlRow kResultRows[] = {xmlAttr("Code", &R10::getCode, &R10::setCode)};
constexpr VM_XML_TABLE(kEtResultXml, "EtResultXml", EtResult, "EtResult", kResultRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtSplitHeadXml, kEtSplitHeadXml)
VM_TABLE_MAPPER_DEFINE(EtSessionIdXml, kEtSessionIdXml)
VM_TABLE_MAPPER_DEFINE(EtSensorTypeXml, kEtSensorTypeXml)
VM_TABLE_MAPPER_DEFINE(EtSecurityXml, kEtSecurityXml)
VM_TABLE_MAPPER_DEFINE(EtSchemeXml, kEtSchemeXml)
VM_TABLE_MAPPER_DEFINE(EtScheduleTimeXml, kEtScheduleTimeXml)
VM_TABLE_MAPPER_DEFINE(EtRS485DataXml, kEtRS485DataXml)
VM_TABLE_MAPPER_DEFINE(EtRS485ChannelReqXml, kEtRS485ChannelReqXml)
VM_TABLE_MAPPER_DEFINE(EtRS485ChannelCloseXml, kEtRS485ChannelCloseXml)
VM_TABLE_MAPPER_DEFINE(EtResultNumberXml, kEtResultNumberXml)
VM_TABLE_MAPPER_DEFINE(EtResultXml, kEtResultXml)
