#include "xml/EtAlarmXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSystemRecords.h"

#include "xml/AlarmQueryXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace EtAlarmStopRows {
using R = EtAlarmStop;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("AlarmSourceId", &R::getAlarmSourceId, &R::setAlarmSourceId),
};
} // namespace EtAlarmStopRows
constexpr VM_XML_TABLE(kEtAlarmStopXml, "EtAlarmStopXml", EtAlarmStop, "EtAlarmStop", EtAlarmStopRows::kRows);

namespace EtAlarmRespRows {
using R = EtAlarmResp;
constexpr XmlRow kRows[] = {
    xmlAttr("SequenceId", &R::getSequenceId, &R::setSequenceId),
    xmlAttr("IP", &R::getIP, &R::setIP),
    xmlAttr("Port", &R::getPort, &R::setPort),
};
} // namespace EtAlarmRespRows
constexpr VM_XML_TABLE(kEtAlarmRespXml, "EtAlarmRespXml", EtAlarmResp, "EtAlarmResp", EtAlarmRespRows::kRows);

namespace EtAlarmOutIdRows {
using R = EtAlarmOutId;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmOutId", &R::getAlarmOutId, &R::setAlarmOutId).readAs(XmlRead::NotRead),
};
} // namespace EtAlarmOutIdRows
bool readAlarmOutId(XmlNodeRef node, BaseDomain &record);
constexpr VM_XML_TABLE(kEtAlarmOutIdXml, "EtAlarmOutIdXml", EtAlarmOutId, "EtAlarmOutId",
                       EtAlarmOutIdRows::kRows, nullptr, nullptr, readAlarmOutId);

namespace EtAlarmOutRows {
using R = EtAlarmOut;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmDeviceType", &R::getAlarmDeviceType, &R::setAlarmDeviceType),
    xmlAttr("AlarmOutId", &R::getAlarmOutId, &R::setAlarmOutId),
    xmlAttr("AlarmOutFlag", &R::getAlarmOutFlag, &R::setAlarmOutFlag),
};
} // namespace EtAlarmOutRows
constexpr VM_XML_TABLE(kEtAlarmOutXml, "EtAlarmOutXml", EtAlarmOut, "EtAlarmOut", EtAlarmOutRows::kRows);

namespace EtAlarmLogCollectRows {
using R = EtAlarmLogCollect;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmLogPath", &R::getAlarmLogPath, &R::setAlarmLogPath),
    xmlRecord<AlarmInfoExQueryParamXml, R, &R::getAlarmInfoExQueryParam, &R::setAlarmInfoExQueryParam>(
        "AlarmInfoExQueryParam"),
};
} // namespace EtAlarmLogCollectRows
constexpr VM_XML_TABLE(kEtAlarmLogCollectXml, "EtAlarmLogCollectXml", EtAlarmLogCollect, "EtAlarmLogCollect",
                       EtAlarmLogCollectRows::kRows);

namespace EtAlarmInfoExRecordSetRows {
using R = EtAlarmInfoExRecordSet;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmSourceId", &R::getAlarmSourceId, &R::setAlarmSourceId),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("AlarmBeginTime", &R::getAlarmBeginTime, &R::setAlarmBeginTime),
    xmlAttr("AlarmEndTime", &R::getAlarmEndTime, &R::setAlarmEndTime),
    xmlAttr("Description", &R::getDescription, &R::setDescription),
};
} // namespace EtAlarmInfoExRecordSetRows
constexpr VM_XML_TABLE(kEtAlarmInfoExRecordSetXml, "EtAlarmInfoExRecordSetXml", EtAlarmInfoExRecordSet,
                       "EtAlarmInfoExRecordSet", EtAlarmInfoExRecordSetRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(EtAlarmStopXml, kEtAlarmStopXml)
VM_TABLE_MAPPER_DEFINE(EtAlarmRespXml, kEtAlarmRespXml)
VM_TABLE_MAPPER_DEFINE(EtAlarmOutIdXml, kEtAlarmOutIdXml)
VM_TABLE_MAPPER_DEFINE(EtAlarmOutXml, kEtAlarmOutXml)
VM_TABLE_MAPPER_DEFINE(EtAlarmLogCollectXml, kEtAlarmLogCollectXml)
VM_TABLE_MAPPER_DEFINE(EtAlarmInfoExRecordSetXml, kEtAlarmInfoExRecordSetXml)

namespace {
// "AlarmOutId" as written; an element in the "Id" form of the alarm output id record is read
// from "Id", since received elements of both forms arrive here.
bool readAlarmOutId(XmlNodeRef node, BaseDomain &record)
{
    int id = 0;
    if (!node->getProperty("AlarmOutId", id))
        node->getProperty("Id", id);
    static_cast<EtAlarmOutId &>(record).setAlarmOutId(id);
    return true;
}
} // namespace
