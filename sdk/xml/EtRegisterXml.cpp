#include "xml/EtRegisterXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSessionRecords.h"

#include "xml/DeviceIdentityXml.h"
#include "xml/DeviceSummaryInfoXml.h"
#include "xml/EtResultXml.h"
#include "xml/HostNetworkXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kEtRegisterRespRows[] = {
    xmlRecord<HeartbeatParamXml, EtRegisterResp, &EtRegisterResp::getHeartbeatParam,
              &EtRegisterResp::setHeartbeatParam>("HeartbeatParam"),
    xmlAttr("DeviceId", &EtRegisterResp::getDeviceId, &EtRegisterResp::setDeviceId),
    xmlAttr("CommunicationVerifyCode", &EtRegisterResp::getCommunicationVerifyCode,
            &EtRegisterResp::setCommunicationVerifyCode),
};
constexpr VM_XML_TABLE(kEtRegisterRespXml, "EtRegisterRespXml", EtRegisterResp, "EtRegisterResp",
                       kEtRegisterRespRows);

constexpr XmlRow kEtRegisterRows[] = {
    xmlRecord<DeviceSummaryInfoXml, EtRegister, &EtRegister::getDeviceSummaryInfo,
              &EtRegister::setDeviceSummaryInfo>("DeviceSummaryInfo"),
    xmlRecord<DeviceAccessParamXml, EtRegister, &EtRegister::getDeviceAccessParam,
              &EtRegister::setDeviceAccessParam>("DeviceAccessParam"),
};
constexpr VM_XML_TABLE(kEtRegisterXml, "EtRegisterXml", EtRegister, "EtRegister", kEtRegisterRows);

constexpr XmlRow kEtRecordTimeSegmentRows[] = {
    xmlAttr("BeginTime", &EtRecordTimeSegment::getBeginTime, &EtRecordTimeSegment::setBeginTime),
    xmlAttr("EndTime", &EtRecordTimeSegment::getEndTime, &EtRecordTimeSegment::setEndTime),
    xmlAttr("RecordType", &EtRecordTimeSegment::getRecordType, &EtRecordTimeSegment::setRecordType),
    xmlAttr("RecordDataLen", &EtRecordTimeSegment::getRecordDataLen, &EtRecordTimeSegment::setRecordDataLen),
};
constexpr VM_XML_TABLE(kEtRecordTimeSegmentXml, "EtRecordTimeSegmentXml", EtRecordTimeSegment,
                       "EtRecordTimeSegment", kEtRecordTimeSegmentRows);

constexpr XmlRow kEtRecordQueryRows[] = {
    xmlAttr("ChannelId", &EtRecordQuery::getChannelId, &EtRecordQuery::setChannelId),
    xmlAttr("BeginTime", &EtRecordQuery::getBeginTime, &EtRecordQuery::setBeginTime),
    xmlAttr("EndTime", &EtRecordQuery::getEndTime, &EtRecordQuery::setEndTime),
    xmlAttr("RecordType", &EtRecordQuery::getRecordType, &EtRecordQuery::setRecordType),
};
constexpr VM_XML_TABLE(kEtRecordQueryXml, "EtRecordQueryXml", EtRecordQuery, "EtRecordQuery",
                       kEtRecordQueryRows);

constexpr XmlRow kEtRecordPolicyRows[] = {
    xmlAttr("ScheduleRecordOpenFlag", &EtRecordPolicy::getScheduleRecordOpenFlag,
            &EtRecordPolicy::setScheduleRecordOpenFlag),
    xmlAttr("ScheduleReocrdType", &EtRecordPolicy::getScheduleReocrdType,
            &EtRecordPolicy::setScheduleReocrdType),
    xmlAttr("ChannelId", &EtRecordPolicy::getChannelId, &EtRecordPolicy::setChannelId),
    xmlAttr("StreamId", &EtRecordPolicy::getStreamId, &EtRecordPolicy::setStreamId),
    xmlAttr("SaveDays", &EtRecordPolicy::getSaveDays, &EtRecordPolicy::setSaveDays),
    xmlAttr("AudioOpenFlag", &EtRecordPolicy::getAudioOpenFlag, &EtRecordPolicy::setAudioOpenFlag),
    xmlAttr("CycleWriteFlag", &EtRecordPolicy::getCycleWriteFlag, &EtRecordPolicy::setCycleWriteFlag),
    xmlAttr("DiskGroupId", &EtRecordPolicy::getDiskGroupId, &EtRecordPolicy::setDiskGroupId),
    xmlList<EtScheduleTimeXml, EtRecordPolicy, &EtRecordPolicy::getScheduleTimeList,
            &EtRecordPolicy::setScheduleTimeList>("ScheduleTimeList"),
};
constexpr VM_XML_TABLE(kEtRecordPolicyXml, "EtRecordPolicyXml", EtRecordPolicy, "EtRecordPolicy",
                       kEtRecordPolicyRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtRegisterRespXml, kEtRegisterRespXml)
VM_TABLE_MAPPER_DEFINE(EtRegisterXml, kEtRegisterXml)
VM_TABLE_MAPPER_DEFINE(EtRecordTimeSegmentXml, kEtRecordTimeSegmentXml)
VM_TABLE_MAPPER_DEFINE(EtRecordQueryXml, kEtRecordQueryXml)
VM_TABLE_MAPPER_DEFINE(EtRecordPolicyXml, kEtRecordPolicyXml)
