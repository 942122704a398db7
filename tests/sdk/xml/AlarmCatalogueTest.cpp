// The catalogue of the alarm, schedule, action, query, record file, snapshot, detection and
// event mappers: every row runs the generic suite of CatalogueSuite.h.
// The rows live in support/AlarmCatalogueRows.cpp; the nested-only rows are here.

#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/SnapshotQueryRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "sdk/xml/CatalogueSuite.h"
#include "support/CatalogueRows.h"
#include "xml/PIRAlarmEventXml.h"
#include "xml/PartionalDeviceXml.h"
#include "xml/ZQAttributeListXml.h"

namespace {
const std::vector<CatalogueRow> &kRows = alarmCatalogueRows();

const NestedCatalogueRow kNestedRows[] = {
    {VM_NESTED_MAPPER(PIRAlarmSourceParamXml, PIRAlarmSourceParam),
     {"PIRAlarmSourceParamXml", 5107, "PIRAlarmSourceParam", "PIRAlarmSourceParam",
      VM_SAMPLE(PIRAlarmSourceParam, r.setSourceType(3 + v); r.setSourceID(4); r.setSourceName("t2");
                r.setEnableFlag(v % 2 == 1); r.setAlarmInterval(8)),
      "<PIRAlarmSourceParam SourceType=\"3\" SourceID=\"4\" SourceName=\"t2\" EnableFlag=\"false\" "
      "AlarmInterval=\"8\">\n"
      "\t<AlarmTime>\n"
      "\t\t<ScheduleTimeList />\n"
      "\t</AlarmTime>\n"
      "</PIRAlarmSourceParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(ZQAttributeListXml, ZQAttributeList),
     {"ZQAttributeListXml", 5002, "ZQAttributeList", "ZQAttributeList",
      VM_SAMPLE(ZQAttributeList, r.setAttributeSequenceName("seq-" + std::to_string(v));
                r.setAttributeSequence({{"b", "2"}, {"a", ""}, {"ab", "x&y"}})),
      "<ZQAttributeList AttributeSequenceName=\"seq-0\">\n"
      "\t<AttributeSequence>\n"
      "\t\t<Attribute AttributeName=\"a\" AttributeValue=\"\" />\n"
      "\t\t<Attribute AttributeName=\"ab\" AttributeValue=\"x&amp;y\" />\n"
      "\t\t<Attribute AttributeName=\"b\" AttributeValue=\"2\" />\n"
      "\t</AttributeSequence>\n"
      "</ZQAttributeList>\n",
      "", ""}},
    {VM_NESTED_MAPPER(PartionalDeviceXml, PartionalDevice),
     {"PartionalDeviceXml", 5003, "PartionalDevice", "PartionalDevice",
      VM_SAMPLE(PartionalDevice, r.setPartionalDeviceName("t0-" + std::to_string(v)); r.setRootPath("t1");
                r.setBackupDeviceFormat(5); r.setTotalSpace(6); r.setUsedSpace(7); r.setDiskStatus(8)),
      "<PartionalDevice PartionalDeviceName=\"t0-0\" RootPath=\"t1\" BackupDeviceFormat=\"5\" "
      "TotalSpace=\"6\" UsedSpace=\"7\" DiskStatus=\"8\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(RebootWeekTimeXml, RebootWeekTime),
     {"RebootWeekTimeXml", 5015, "RebootWeekTime", "RebootWeekTime",
      VM_SAMPLE(RebootWeekTime, r.setWeek(3 + v); r.setTimeList({3, 1, 3})),
      "<RebootWeekTime Week=\"3\">\n"
      "\t<TimeList>\n"
      "\t\t<Time Time=\"3\" />\n"
      "\t\t<Time Time=\"1\" />\n"
      "\t\t<Time Time=\"3\" />\n"
      "\t</TimeList>\n"
      "</RebootWeekTime>\n",
      "", ""}},
    {VM_NESTED_MAPPER(NVRAlarmActionXml, NVRAlarmAction),
     {"NVRAlarmActionXml", 5000, "NVRAlarmAction", "NVRAlarmAction",
      VM_SAMPLE(NVRAlarmAction, r.setActionType(3 + v); r.setActiveIdList({3, 1, 3});
                r.setEnableFlag(v % 2 == 0)),
      "<NVRAlarmAction ActionType=\"3\" EnableFlag=\"true\">\n"
      "\t<ActiveIdList>\n"
      "\t\t<ActiveId ActiveId=\"3\" />\n"
      "\t\t<ActiveId ActiveId=\"1\" />\n"
      "\t\t<ActiveId ActiveId=\"3\" />\n"
      "\t</ActiveIdList>\n"
      "\t<NVRAlarmActionParamList AttributeSequenceName=\"\">\n"
      "\t\t<AttributeSequence />\n"
      "\t</NVRAlarmActionParamList>\n"
      "</NVRAlarmAction>\n",
      "", ""}},
    {VM_NESTED_MAPPER(ExternComInfoXml, ExternComInfo),
     {"ExternComInfoXml", 1915, "ExternComInfo", "ExternComInfo",
      VM_SAMPLE(ExternComInfo, r.setExternComType("t0-" + std::to_string(v));
                r.setExternComIDList({3, 1, 3})),
      "<ExternComInfo ExternComType=\"t0-0\">\n"
      "\t<ExternComIDList>\n"
      "\t\t<ExternComID ExternComID=\"3\" />\n"
      "\t\t<ExternComID ExternComID=\"1\" />\n"
      "\t\t<ExternComID ExternComID=\"3\" />\n"
      "\t</ExternComIDList>\n"
      "</ExternComInfo>\n",
      "", ""}},
    {VM_NESTED_MAPPER(IpRangeInfoXml, IpRangeInfo),
     {"IpRangeInfoXml", 1912, "IpRangeInfo", "IpRangeInfo",
      VM_SAMPLE(IpRangeInfo, r.setBeginIpAddr("t0-" + std::to_string(v)); r.setEndIpAddr("t1");
                r.setIpDescribeInfo("t2")),
      "<IpRangeInfo BeginIpAddr=\"t0-0\" EndIpAddr=\"t1\" IpDescribeInfo=\"t2\" />\n", "",
      "BeginIpAddr EndIpAddr IpDescribeInfo"}},
};
} // namespace

VM_CATALOGUE_SUITE(Alarm, kRows, kAlarmXmlGroup)
VM_NESTED_CATALOGUE_SUITE(AlarmNested, kNestedRows, "Alarm")
