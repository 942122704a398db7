#include "xml/AlarmEventXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmEventRecords.h"

#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/AlarmSourceKindsXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace NetworkAlarmEventRows {
using R = NetworkAlarmEvent;
constexpr XmlRow kRows[] = {
    xmlRecord<NetworkAlarmSourceParamXml, R, &R::getNetworkAlarmSourceParam, &R::setNetworkAlarmSourceParam>(
        "NetworkAlarmSourceParam"),
    xmlList<AlarmLinkageParamXml, R, &R::getAlarmLinkageParamList, &R::setAlarmLinkageParamList>(
        "AlarmLinkageParamList"),
    xmlList<PTZActionParamXml, R, &R::getPTZActionParamList, &R::setPTZActionParamList>("PTZActionParamList"),
};
} // namespace NetworkAlarmEventRows
constexpr VM_XML_TABLE(kNetworkAlarmEventXml, "NetworkAlarmEventXml", NetworkAlarmEvent, "NetworkAlarmEvent",
                       NetworkAlarmEventRows::kRows);

namespace DiskAlarmEventRows {
using R = DiskAlarmEvent;
constexpr XmlRow kRows[] = {
    xmlRecord<DiskAlarmSourceParamXml, R, &R::getDiskAlarmSourceParam, &R::setDiskAlarmSourceParam>(
        "DiskAlarmSourceParam"),
    xmlList<AlarmLinkageParamXml, R, &R::getAlarmLinkageParamList, &R::setAlarmLinkageParamList>(
        "AlarmLinkageParamList"),
    xmlList<AlarmOutActionXml, R, &R::getAlarmOutActionList, &R::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<PTZActionParamXml, R, &R::getPTZActionParamList, &R::setPTZActionParamList>("PTZActionParamList"),
};
} // namespace DiskAlarmEventRows
constexpr VM_XML_TABLE(kDiskAlarmEventXml, "DiskAlarmEventXml", DiskAlarmEvent, "DiskAlarmEvent",
                       DiskAlarmEventRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(NetworkAlarmEventXml, kNetworkAlarmEventXml)
VM_TABLE_MAPPER_DEFINE(DiskAlarmEventXml, kDiskAlarmEventXml)
