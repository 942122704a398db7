// The catalogue rows of the alarm, schedule, action, query, record file, snapshot, detection and event mappers: one list for
// their catalogue test (tests/sdk/xml/AlarmCatalogueTest.cpp) and the simulator round trip.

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
#include "xml/PIRAlarmEventXml.h"
#include "xml/ZQAttributeListXml.h"
#include "support/CatalogueRows.h"

#include <string>

namespace {
using namespace catalogue_suite;

// Each expected text is what the sample gives for v = 0: "t0-" + v prints "t0-0", 3 + v prints 3,
// and v % 2 == 1 prints false. Changing a setter means changing the text with it. The third column
// is the root element, which can differ from the record's name, as with EtAlarmOut and "AlarmOut".
// Lists such as {3, 1, 3} show that order and duplicates survive, while resize(1) adds one default
// item whose nested defaults are spelled out. The bytes 01 02 fe ff print as Base64 "AQL+/w=="
// with DataLength 4. Trailing columns may be left off.
const CatalogueRow kRows[] = {
    {"AlarmActionXml", 1, "AlarmAction", "AlarmAction",
     VM_SAMPLE(AlarmAction, r.setDeviceId("t0-" + std::to_string(v)); r.setMajorType(4); r.setMinorType(5);
               r.setSourceId("t3"); r.getAlarmPTZList().resize(1); r.setAlarmOutList({3, 1, 3})),
     "<AlarmAction DeviceId=\"t0-0\" MajorType=\"4\" MinorType=\"5\" SourceId=\"t3\">\n"
     "\t<SendMailAction SendMailFlag=\"false\" CameraId=\"0\" SendPictureFlag=\"false\" />\n"
     "\t<AlarmPTZList>\n"
     "\t\t<AlarmPTZActionEx CameraId=\"0\" PtzCmd=\"\" />\n"
     "\t</AlarmPTZList>\n"
     "\t<AlarmOutList>\n"
     "\t\t<AlarmOut AlarmOut=\"3\" />\n"
     "\t\t<AlarmOut AlarmOut=\"1\" />\n"
     "\t\t<AlarmOut AlarmOut=\"3\" />\n"
     "\t</AlarmOutList>\n"
     "</AlarmAction>\n",
     "", ""},
    {"AlarmDataXml", 2, "AlarmData", "AlarmData",
     VM_SAMPLE(AlarmData, r.setAlarmSourceId(3 + v); r.setAlarmSourceName("t1"); r.setAlarmTime(5);
               r.setAlarmType(6); r.setEventType(7); r.setAlarmCode(8); r.setAlarmFlag(9)),
     "<AlarmData AlarmSourceId=\"3\" AlarmSourceName=\"t1\" AlarmTime=\"5\" AlarmType=\"6\" EventType=\"7\" "
     "AlarmCode=\"8\" AlarmFlag=\"9\" />\n",
     "", ""},
    {"AlarmEventXml", 3, "AlarmEvent", "AlarmEvent",
     VM_SAMPLE(AlarmEvent, r.setAlarmType(3 + v); r.setAlarmId(4)),
     "<AlarmEvent AlarmType=\"3\" AlarmId=\"4\" />\n", "", ""},
    {"AlarmExTypeXml", 4, "AlarmExType", "AlarmExType",
     VM_SAMPLE(AlarmExType, r.setMajorType(3 + v); r.setMinorType(4); r.setAlarmExTypeName("t2")),
     "<AlarmExType MajorType=\"3\" MinorType=\"4\" AlarmExTypeName=\"t2\" />\n", "", ""},
    {"AlarmInDeviceXml", 5, "AlarmInDevice", "AlarmInDevice",
     VM_SAMPLE(AlarmInDevice, r.setAlarmInId(3 + v); r.setAlarmInName("t1"); r.setAlarmInValidLevel(5)),
     "<AlarmInDevice AlarmInId=\"3\" AlarmInName=\"t1\" AlarmInValidLevel=\"5\" />\n", "", ""},
    {"AlarmInDeviceInfoXml", 6, "AlarmInDeviceInfo", "AlarmInDeviceInfo",
     VM_SAMPLE(AlarmInDeviceInfo, r.setAlarmInId(3 + v); r.setAlarmInName("t1")),
     "<AlarmInDeviceInfo AlarmInId=\"3\" AlarmInName=\"t1\" />\n", "", ""},
    {"AlarmInfoExQueryParamXml", 9, "AlarmInfoExQueryParam", "AlarmInfoExQueryParam",
     VM_SAMPLE(AlarmInfoExQueryParam, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIP("t1");
               r.setSourceId(5); r.setSelectMode(6); r.setSourceName("t4"); r.setMajorType(8);
               r.setMinorType(9); r.setAlarmBeginTime(10); r.setAlarmEndTime(12)),
     "<AlarmInfoExQueryParam DeviceId=\"t0-0\" DeviceIP=\"t1\" SourceId=\"5\" SelectMode=\"6\" "
     "SourceName=\"t4\" MajorType=\"8\" MinorType=\"9\" AlarmBeginTime=\"10\" AlarmEndTime=\"12\">\n"
     "\t<AlarmBeginTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<AlarmEndTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</AlarmInfoExQueryParam>\n",
     "", ""},
    {"AlarmInStatisticXml", 11, "AlarmInStatistic", "AlarmInStatistic",
     VM_SAMPLE(AlarmInStatistic, r.setAlarmInId(3 + v); r.setAlarmInStatus(uint8_t(4));
               r.setLastAlarmTime(5)),
     "<AlarmInStatistic AlarmInId=\"3\" AlarmInStatus=\"4\" LastAlarmTime=\"5\" />\n", "", ""},
    {"AlarmIOEventXml", 12, "AlarmIOEvent", "AlarmIOEvent",
     VM_SAMPLE(AlarmIOEvent, r.setEventId(3 + v); r.setPolicyId(4); r.setAlarmInId(5);
               r.setAlarmIOEnableFlag(v % 2 == 1); r.setDeviceId("t4"); r.getAlarmOutActionList().resize(1);
               r.getAlarmRecordActionList().resize(1); r.getAlarmPTZActionList().resize(1);
               r.getAlarmOverlayActionList().resize(1)),
     "<AlarmIOEvent EventId=\"3\" PolicyId=\"4\" AlarmInId=\"5\" AlarmIOEnableFlag=\"false\" "
     "DeviceId=\"t4\">\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<AlarmRecordActionList>\n"
     "\t\t<AlarmRecordAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" CameraId=\"0\" "
     "PreRecordTime=\"0\" RecordTime=\"0\" EventTypeId=\"0\" EnableRecordAudio=\"false\" />\n"
     "\t</AlarmRecordActionList>\n"
     "\t<AlarmPTZActionList>\n"
     "\t\t<AlarmPTZAction EventTypeId=\"0\" DeviceId=\"\" CameraId=\"0\" ComId=\"0\" PtzId=\"0\" "
     "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\" Reserve=\"0\" />\n"
     "\t</AlarmPTZActionList>\n"
     "\t<AlarmOverlayActionList>\n"
     "\t\t<AlarmOverlayAction EventTypeId=\"0\" DeviceId=\"\" ChannelId=\"0\">\n"
     "\t\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "\t\t</AlarmOverlayAction>\n"
     "\t</AlarmOverlayActionList>\n"
     "</AlarmIOEvent>\n",
     "", ""},
    {"AlarmLogQueryParamXml", 13, "AlarmLogQueryParam", "AlarmLogQueryParam",
     VM_SAMPLE(AlarmLogQueryParam, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1");
               r.setSourceId("t2"); r.setStartTime(6); r.setEndTime(7); r.setAlarmType(8);
               r.setAlarmMajorType(9); r.setAlarmMinorType(10)),
     "<AlarmLogQueryParam DeviceId=\"t0-0\" DeviceIp=\"t1\" SourceId=\"t2\" StartTime=\"6\" EndTime=\"7\" "
     "AlarmType=\"8\" AlarmMajorType=\"9\" AlarmMinorType=\"10\" />\n",
     "", ""},
    {"AlarmLogRecordSetXml", 14, "AlarmLogRecordSet", "AlarmLogRecordSet",
     VM_SAMPLE(AlarmLogRecordSet, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1");
               r.setAlarmSrcId("t2"); r.setAlarmDescription("t3"); r.setAlarmType(7); r.setAlarmMajorType(8);
               r.setAlarmMinorType(9); r.setAlarmSourceId(10); r.setAlarmSourceName("t8"); r.setAlarmTime(12);
               r.setAlarmStartTime(13); r.setAlarmEndTime(14); r.setDeviceType(15); r.setEventType(16);
               r.setAlarmCode(17); r.setAlarmFlag(18)),
     "<AlarmLogRecordSet DeviceId=\"t0-0\" DeviceIp=\"t1\" AlarmSrcId=\"t2\" AlarmDescription=\"t3\" "
     "AlarmType=\"7\" AlarmMajorType=\"8\" AlarmMinorType=\"9\" AlarmSourceId=\"10\" AlarmSourceName=\"t8\" "
     "AlarmTime=\"12\" AlarmStartTime=\"13\" AlarmEndTime=\"14\" DeviceType=\"15\" EventType=\"16\" "
     "AlarmCode=\"17\" AlarmFlag=\"18\" />\n",
     "", ""},
    {"AlarmOutActionXml", 15, "AlarmOutAction", "AlarmOutAction",
     VM_SAMPLE(AlarmOutAction, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setDeviceId("t3"); r.setAlarmOutId(7); r.setAlarmOutFlag(8); r.setEventTypeId(9);
               r.setAlarmTime(10)),
     "<AlarmOutAction ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" DeviceId=\"t3\" AlarmOutId=\"7\" "
     "AlarmOutFlag=\"8\" EventTypeId=\"9\" AlarmTime=\"10\" />\n",
     "", ""},
    {"AlarmOutDeviceXml", 16, "AlarmOutDevice", "AlarmOutDevice",
     VM_SAMPLE(AlarmOutDevice, r.setAlarmOutId(3 + v); r.setAlarmOutName("t1"); r.setAlarmValidSignal(5);
               r.setAlarmMode(6); r.setAlarmOutFrequency(float(5.5)); r.setAlarmTime(8);
               r.setActivatedStartTime(9); r.setActivatedEndTime(10)),
     "<AlarmOutDevice AlarmOutId=\"3\" AlarmOutName=\"t1\" AlarmValidSignal=\"5\" AlarmMode=\"6\" "
     "AlarmOutFrequency=\"5.500000\" AlarmTime=\"8\" ActivatedStartTime=\"9\" ActivatedEndTime=\"10\" />\n",
     "", ""},
    {"AlarmOutDeviceInfoXml", 17, "AlarmOutDeviceInfo", "AlarmOutDeviceInfo",
     VM_SAMPLE(AlarmOutDeviceInfo, r.setAlarmOutId(3 + v); r.setAlarmOutName("t1")),
     "<AlarmOutDeviceInfo AlarmOutId=\"3\" AlarmOutName=\"t1\" />\n", "", ""},
    {"AlarmOutStatisticXml", 18, "AlarmOutStatistic", "AlarmOutStatistic",
     VM_SAMPLE(AlarmOutStatistic, r.setAlarmOutId(3 + v); r.setAlarmOutStatus(uint8_t(4));
               r.setLastAlarmTime(5)),
     "<AlarmOutStatistic AlarmOutId=\"3\" AlarmOutStatus=\"4\" LastAlarmTime=\"5\" />\n", "", ""},
    {"AlarmOverlayActionXml", 19, "AlarmOverlayAction", "AlarmOverlayAction",
     VM_SAMPLE(AlarmOverlayAction, r.setEventTypeId(3 + v); r.setDeviceId("t1"); r.setChannelId(5)),
     "<AlarmOverlayAction EventTypeId=\"3\" DeviceId=\"t1\" ChannelId=\"5\">\n"
     "\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "</AlarmOverlayAction>\n",
     "", ""},
    {"AlarmParamXml", 20, "AlarmParam", "AlarmParam", VM_SAMPLE(AlarmParam, r.setAlarmInterval(3 + v)),
     "<AlarmParam AlarmInterval=\"3\" />\n", "", ""},
    {"AlarmPTZActionXml", 21, "AlarmPTZAction", "AlarmPTZAction",
     VM_SAMPLE(AlarmPTZAction, r.setEventTypeId(3 + v); r.setDeviceId("t1"); r.setCameraId(5); r.setComId(6);
               r.setPtzId(7); r.setPtzOperationCmd("t5"); r.setPtzOperationCmdLen(9); r.setReserve(10)),
     "<AlarmPTZAction EventTypeId=\"3\" DeviceId=\"t1\" CameraId=\"5\" ComId=\"6\" PtzId=\"7\" "
     "PtzOperationCmd=\"t5\" PtzOperationCmdLen=\"9\" Reserve=\"10\" />\n",
     "", ""},
    {"AlarmPTZActionExXml", 22, "AlarmPTZActionEx", "AlarmPTZActionEx",
     VM_SAMPLE(AlarmPTZActionEx, r.setCameraId(3 + v); r.setPtzCmd("t1")),
     "<AlarmPTZActionEx CameraId=\"3\" PtzCmd=\"t1\" />\n", "", ""},
    {"AlarmRecordActionXml", 23, "AlarmRecordAction", "AlarmRecordAction",
     VM_SAMPLE(AlarmRecordAction, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setDeviceId("t3"); r.setCameraId(7); r.setPreRecordTime(8); r.setRecordTime(9);
               r.setEventTypeId(10); r.setEnableRecordAudio(v % 2 == 0)),
     "<AlarmRecordAction ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" DeviceId=\"t3\" CameraId=\"7\" "
     "PreRecordTime=\"8\" RecordTime=\"9\" EventTypeId=\"10\" EnableRecordAudio=\"true\" />\n",
     "", ""},
    {"AlarmRecordPolicyXml", 24, "AlarmRecordPolicy", "AlarmRecordPolicy",
     VM_SAMPLE(AlarmRecordPolicy, r.setPreTime(3 + v); r.setDelayTime(4); r.setLocked(v % 2 == 0);
               r.setOpened(v % 2 == 1); r.getAlarmEventList().resize(1)),
     "<AlarmRecordPolicy PreTime=\"3\" DelayTime=\"4\" Locked=\"true\" Opened=\"false\">\n"
     "\t<AlarmEventList>\n"
     "\t\t<AlarmEvent AlarmType=\"0\" AlarmId=\"0\" />\n"
     "\t</AlarmEventList>\n"
     "</AlarmRecordPolicy>\n",
     "", ""},
    {"AlarmServiceParamXml", 25, "AlarmServiceParam", "AlarmServiceParam",
     VM_SAMPLE(AlarmServiceParam, r.setAlarmCenterEnableFlag(v % 2 == 0); r.setAlarmCenterServerIP("t1");
               r.setAlarmCenterServerPort(uint16_t(5)); r.setIPProtoVer(6)),
     "<AlarmServiceParam AlarmCenterEnableFlag=\"true\" AlarmCenterServerIP=\"t1\" "
     "AlarmCenterServerPort=\"5\" IPProtoVer=\"6\" />\n",
     "", ""},
    {"AlcatelSIPParamXml", 28, "AlcatelSIPParam", "AlcatelSIPParam",
     VM_SAMPLE(AlcatelSIPParam, r.setServIpAddress("t0-" + std::to_string(v)); r.setServPort(4);
               r.setServDomainName("t2"); r.setPuID("t3"); r.setPuPW("t4")),
     "<AlcatelSIPParam ServIpAddress=\"t0-0\" ServPort=\"4\" ServDomainName=\"t2\" PuID=\"t3\" PuPW=\"t4\" "
     "/>\n",
     "", ""},
    {"AreaParamXml", 29, "AreaParam", "AreaParam",
     VM_SAMPLE(AreaParam, r.setTopX(3 + v); r.setTopY(4); r.setWidth(5); r.setHeight(6)),
     "<AreaParam TopX=\"3\" TopY=\"4\" Width=\"5\" Height=\"6\" />\n", "", ""},
    {"CycleCameraGroupRelationXml", 86, "CycleCameraGroupRelation", "CycleCameraGroupRelation",
     VM_SAMPLE(CycleCameraGroupRelation, r.setDeviceId("t0-" + std::to_string(v)); r.setCameraId(4);
               r.setSupGroupId(5); r.setPictureId(6); r.setSequenceId(7)),
     "<CycleCameraGroupRelation DeviceId=\"t0-0\" CameraId=\"4\" SupGroupId=\"5\" PictureId=\"6\" "
     "SequenceId=\"7\" />\n",
     "", ""},
    {"CycleGroupXml", 87, "CycleGroup", "CycleGroup",
     VM_SAMPLE(CycleGroup, r.setGroupId(3 + v); r.setGroupName("t1"); r.setDisplayPictureNum(5);
               r.setCycleInterval(6)),
     "<CycleGroup GroupId=\"3\" GroupName=\"t1\" DisplayPictureNum=\"5\" CycleInterval=\"6\" />\n", "", ""},
    {"CyclePictureParamXml", 88, "CyclePictureParam", "CyclePictureParam",
     VM_SAMPLE(CyclePictureParam, r.setPictureId(3 + v); r.setPictureName("t1"); r.setSupGroupId(5)),
     "<CyclePictureParam PictureId=\"3\" PictureName=\"t1\" SupGroupId=\"5\" />\n", "", ""},
    {"DataChannelRequesInfoXml", 89, "DataChannelRequesInfo", "DataChannelRequesInfo",
     VM_SAMPLE(DataChannelRequesInfo, r.setTransferProtocol(3 + v); r.setChannelType(4)),
     "<DataChannelRequesInfo TransferProtocol=\"3\" ChannelType=\"4\" />\n", "", ""},
    {"DecoderRequestInfoXml", 93, "DecoderRequestInfo", "DecoderRequestInfo",
     VM_SAMPLE(DecoderRequestInfo, r.setWindowId(3 + v); r.setDataChannelId(4)),
     "<DecoderRequestInfo WindowId=\"3\" DataChannelId=\"4\" />\n", "", ""},
    {"DecodingAbilityXml", 94, "DecodingAbility", "DecodingAbility",
     VM_SAMPLE(DecodingAbility, r.getLayoutDecodingAbilityList().resize(1)),
     "<DecodingAbility>\n"
     "\t<LayoutDecodingAbilityList>\n"
     "\t\t<LayoutDecodingAbility LayoutModeID=\"0\">\n"
     "\t\t\t<SubWinDecodingAbilityList />\n"
     "\t\t</LayoutDecodingAbility>\n"
     "\t</LayoutDecodingAbilityList>\n"
     "</DecodingAbility>\n",
     "", ""},
    {"DetectionAreaXml", 95, "DetectionArea", "DetectionArea",
     VM_SAMPLE(DetectionArea, r.setTopX(3 + v); r.setTopY(4); r.setWidth(5); r.setHigh(6)),
     "<DetectionArea TopX=\"3\" TopY=\"4\" Width=\"5\" High=\"6\" />\n", "", ""},
    {"DetectionAreaV2Xml", 96, "DetectionAreaV2", "DetectionAreaV2",
     VM_SAMPLE(DetectionAreaV2, r.setWidthCellNumber(22 + v); r.setHighCellNumber(18);
               r.setData(reinterpret_cast<const uint8_t *>("\x01\x02\xfe\xff"), 4)),
     "<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"4\" Data=\"AQL+/w==\" />\n",
     "", "", "WidthCellNumber HighCellNumber Data"},
    {"DevicePortXml", 111, "DevicePort", "DevicePort",
     VM_SAMPLE(DevicePort, r.setDeviceId("t0-" + std::to_string(v)); r.setControlPort(uint16_t(4));
               r.setTCPAVPort(uint16_t(5)); r.setRTSPPort(uint16_t(6)); r.setRTPPort(uint16_t(7));
               r.setRTCPPort(uint16_t(8)); r.setRegisterPort(uint16_t(9)); r.setHttpPort(uint16_t(10));
               r.setReservePort1(uint16_t(11)); r.setReservePort2(uint16_t(12));
               r.setReservePort3(uint16_t(13)); r.setReservePort4(uint16_t(14))),
     "<DevicePort DeviceId=\"t0-0\" ControlPort=\"4\" TCPAVPort=\"5\" RTSPPort=\"6\" RTPPort=\"7\" "
     "RTCPPort=\"8\" RegisterPort=\"9\" HttpPort=\"10\" ReservePort1=\"11\" ReservePort2=\"12\" "
     "ReservePort3=\"13\" ReservePort4=\"14\" />\n",
     "", ""},
    {"DisplayParamXml", 128, "DisplayParam", "DisplayParam",
     VM_SAMPLE(DisplayParam, r.setFrameMode(3 + v); r.setDisplayType(4); r.setFrameRate(5)),
     "<DisplayParam FrameMode=\"3\" DisplayType=\"4\" FrameRate=\"5\" />\n", "", ""},
    {"EncodeQualityXml", 129, "EncodeQuality", "EncodeQuality",
     VM_SAMPLE(EncodeQuality, r.setCameraId(3 + v)),
     "<EncodeQuality CameraId=\"3\">\n"
     "\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"0\" BitRateType=\"0\" "
     "BitRate=\"0\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"
     "\t<AudioEncodeQuality FormatTag=\"0\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" "
     "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n"
     "</EncodeQuality>\n",
     "", ""},
    {"FTPParamXml", 134, "FTPParam", "FTPParam",
     VM_SAMPLE(FTPParam, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setFTPEnableFlag(v % 2 == 1); r.setFTPServerAddr("t4"); r.setFTPServerPort(uint16_t(8));
               r.setFTPUserName("t6"); r.setFTPPassword("t7"); r.setFTPServerWorkPath("t8");
               r.setIPProtoVer(12); r.setImageQuality(13); r.setImageNum(14); r.setImageInterval(15)),
     "<FTPParam ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" FTPEnableFlag=\"false\" "
     "FTPServerAddr=\"t4\" FTPServerPort=\"8\" FTPUserName=\"t6\" FTPPassword=\"t7\" "
     "FTPServerWorkPath=\"t8\" IPProtoVer=\"12\" ImageQuality=\"13\" ImageNum=\"14\" ImageInterval=\"15\" "
     "/>\n",
     "", ""},
    {"LayoutDecodingAbilityXml", 160, "LayoutDecodingAbility", "LayoutDecodingAbility",
     VM_SAMPLE(LayoutDecodingAbility, r.setLayoutModeID(3 + v); r.getSubWinDecodingAbilityList().resize(1)),
     "<LayoutDecodingAbility LayoutModeID=\"3\">\n"
     "\t<SubWinDecodingAbilityList>\n"
     "\t\t<SubWinDecodingAbility>\n"
     "\t\t\t<MaxVideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
     "\t\t\t<SubWinList />\n"
     "\t\t</SubWinDecodingAbility>\n"
     "\t</SubWinDecodingAbilityList>\n"
     "</LayoutDecodingAbility>\n",
     "", ""},
    {"ManualRecordParameterXml", 174, "ManualRecordParameter", "ManualRecordParameter",
     VM_SAMPLE(ManualRecordParameter, r.setCameraId(3 + v); r.setStreamId(4); r.setRecordDuration(5)),
     "<ManualRecordParameter CameraId=\"3\" StreamId=\"4\" RecordDuration=\"5\" />\n", "", ""},
    {"ManualRecordPolicyXml", 175, "ManualRecordPolicy", "ManualRecordPolicy",
     VM_SAMPLE(ManualRecordPolicy, r.setLocked(v % 2 == 1); r.setPreTime(5); r.setDelayTime(6)),
     "<ManualRecordPolicy Locked=\"false\" PreTime=\"5\" DelayTime=\"6\">\n"
     "\t<RecordInfo DeviceId=\"\" DeviceIp=\"\" ChannelId=\"0\" RecordBeginTime=\"0\" RecordEndTime=\"0\" "
     "LockFile=\"false\" Alarm=\"false\">\n"
     "\t\t<RecordBeginTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t<RecordEndTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t</RecordInfo>\n"
     "</ManualRecordPolicy>\n",
     "", ""},
    {"ManualRecordStatusXml", 176, "ManualRecordStatus", "ManualRecordStatus",
     VM_SAMPLE(ManualRecordStatus, r.setCameraId(3 + v); r.setRecordStatus(4)),
     "<ManualRecordStatus CameraId=\"3\" RecordStatus=\"4\" />\n", "", ""},
    {"ManualSnapshotParameterXml", 177, "ManualSnapshotParameter", "ManualSnapshotParameter",
     VM_SAMPLE(ManualSnapshotParameter, r.setCameraId(3 + v)),
     "<ManualSnapshotParameter CameraId=\"3\">\n"
     "\t<SnapshotParameter Duration=\"0\" Quality=\"0\" Interval=\"0\" ShootTimes=\"0\">\n"
     "\t\t<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
     "\t</SnapshotParameter>\n"
     "</ManualSnapshotParameter>\n",
     "", ""},
    {"McuInfoXml", 179, "McuInfo", "McuInfo",
     VM_SAMPLE(McuInfo, r.setArmName("t0-" + std::to_string(v)); r.setArmAppVer("t1")),
     "<McuInfo ArmName=\"t0-0\" ArmAppVer=\"t1\" />\n", "", ""},
    {"MCUSelfCheckParamXml", 180, "MCUSelfCheckParam", "MCUSelfCheckParam", VM_SAMPLE(MCUSelfCheckParam, ),
     "<MCUSelfCheckParam>\n"
     "\t<PTCheckParam MaxRetryTimes=\"0\" />\n"
     "\t<TemperatureCheckParam LowestTemperature=\"0\" PTMoveSpeedValue=\"0\" PTMoveTime=\"0\" "
     "PTMoveTryTimes=\"0\" />\n"
     "\t<UARTParam DeviceName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"
     "</MCUSelfCheckParam>\n",
     "", ""},
    {"MemStatisticXml", 181, "MemStatistic", "MemStatistic",
     VM_SAMPLE(MemStatistic, r.setMemTotalSize(3 + v); r.setMemFreeSize(4)),
     "<MemStatistic MemTotalSize=\"3\" MemFreeSize=\"4\" />\n", "", ""},
    {"MonitorAbilityXml", 183, "MonitorAbility", "MonitorAbility",
     VM_SAMPLE(MonitorAbility, r.setMonitorId(3 + v); r.getMonitorResolutionList().resize(1)),
     "<MonitorAbility MonitorId=\"3\">\n"
     "\t<MonitorResolutionList>\n"
     "\t\t<MonitorResolution ResolutionId=\"0\" ResolutionName=\"\" InputType=\"0\" Width=\"0\" Height=\"0\" "
     "/>\n"
     "\t</MonitorResolutionList>\n"
     "</MonitorAbility>\n",
     "", ""},
    {"MonitorParamXml", 184, "MonitorParam", "MonitorParam",
     VM_SAMPLE(MonitorParam, r.setMonitorId(3 + v); r.setMonitorType(4); r.setMonitorResolutionID(5)),
     "<MonitorParam MonitorId=\"3\" MonitorType=\"4\" MonitorResolutionID=\"5\" />\n", "", ""},
    {"MonitorResolutionXml", 185, "MonitorResolution", "MonitorResolution",
     VM_SAMPLE(MonitorResolution, r.setResolutionId(3 + v); r.setResolutionName("t1"); r.setInputType(5);
               r.setWidth(6); r.setHeight(7)),
     "<MonitorResolution ResolutionId=\"3\" ResolutionName=\"t1\" InputType=\"5\" Width=\"6\" Height=\"7\" "
     "/>\n",
     "", ""},
    {"MonitorTypeXml", 186, "MonitorType", "MonitorType",
     VM_SAMPLE(MonitorType, r.setMonitorTypeId(3 + v); r.setTypeName("t1")),
     "<MonitorType TypeId=\"3\" TypeName=\"t1\" />\n", "", ""},
    {"MosaicParamXml", 187, "MosaicParam", "MosaicParam",
     VM_SAMPLE(MosaicParam, r.setWidth(3 + v); r.setHeight(4)), "<MosaicParam Width=\"3\" Height=\"4\" />\n",
     "", ""},
    {"MotionDetectionAbilityConfigureXml", 189, "MotionDetectionAbilityConfigure",
     "MotionDetectionAbilityConfigure",
     VM_SAMPLE(MotionDetectionAbilityConfigure, r.setMinSensitivity(3 + v); r.setMaxSensitivity(4);
               r.setMaxWidthCellNumber(5); r.setMaxHeightCellNumber(6); r.setDefaultSensitivity(7);
               r.setDefaultWidthCellNumber(8); r.setDefaultHeightCellNumber(9)),
     "<MotionDetectionAbilityConfigure MinSensitivity=\"3\" MaxSensitivity=\"4\" MaxWidthCellNumber=\"5\" "
     "MaxHeightCellNumber=\"6\" DefaultSensitivity=\"7\" DefaultWidthCellNumber=\"8\" "
     "DefaultHeightCellNumber=\"9\" />\n",
     "", ""},
    {"MotionDetectionEventXml", 190, "MotionDetectionEvent", "MotionDetectionEvent",
     VM_SAMPLE(MotionDetectionEvent, r.setEventId(3 + v); r.setPolicyId(4); r.setDeviceId("t2");
               r.setCameraId(6); r.setMotionDetectionEnableFlag(v % 2 == 0);
               r.getAlarmOutActionList().resize(1); r.getAlarmRecordActionList().resize(1);
               r.getAlarmPTZActionList().resize(1); r.getAlarmOverlayActionList().resize(1)),
     "<MotionDetectionEvent EventId=\"3\" PolicyId=\"4\" DeviceId=\"t2\" CameraId=\"6\" "
     "MotionDetectionEnableFlag=\"true\">\n"
     "\t<MotionDetectionParam ToUpCheckFlag=\"false\" ToDownCheckFlag=\"false\" ToLeftCheckFlag=\"false\" "
     "ToRightCheckFlag=\"false\" AreaMaskFlag=\"false\" CheckBlockNum=\"0\" Sensitivity=\"0\" "
     "ImageFormatId=\"0\" FrameInterval=\"0\">\n"
     "\t\t<DetectionAreaList />\n"
     "\t</MotionDetectionParam>\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<AlarmRecordActionList>\n"
     "\t\t<AlarmRecordAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" CameraId=\"0\" "
     "PreRecordTime=\"0\" RecordTime=\"0\" EventTypeId=\"0\" EnableRecordAudio=\"false\" />\n"
     "\t</AlarmRecordActionList>\n"
     "\t<AlarmPTZActionList>\n"
     "\t\t<AlarmPTZAction EventTypeId=\"0\" DeviceId=\"\" CameraId=\"0\" ComId=\"0\" PtzId=\"0\" "
     "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\" Reserve=\"0\" />\n"
     "\t</AlarmPTZActionList>\n"
     "\t<AlarmOverlayActionList>\n"
     "\t\t<AlarmOverlayAction EventTypeId=\"0\" DeviceId=\"\" ChannelId=\"0\">\n"
     "\t\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "\t\t</AlarmOverlayAction>\n"
     "\t</AlarmOverlayActionList>\n"
     "</MotionDetectionEvent>\n",
     "", ""},
    {"MotionDetectionEventV2Xml", 191, "MotionDetectionEventV2", "MotionDetectionEventV2",
     VM_SAMPLE(MotionDetectionEventV2, r.setEventId(3 + v); r.setPolicyId(4); r.setDeviceId("t2");
               r.setCameraId(6); r.setMotionDetectionEnableFlag(v % 2 == 0);
               r.getAlarmOutActionList().resize(1); r.getAlarmRecordActionList().resize(1);
               r.getAlarmPTZActionList().resize(1); r.getAlarmOverlayActionList().resize(1)),
     "<MotionDetectionEventV2 EventId=\"3\" PolicyId=\"4\" DeviceId=\"t2\" CameraId=\"6\" "
     "MotionDetectionEnableFlag=\"true\">\n"
     "\t<MotionDetectionParam CheckBlockNum=\"0\" Sensitivity=\"0\">\n"
     "\t\t<DetectionArea WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
     "\t</MotionDetectionParam>\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<AlarmRecordActionList>\n"
     "\t\t<AlarmRecordAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" CameraId=\"0\" "
     "PreRecordTime=\"0\" RecordTime=\"0\" EventTypeId=\"0\" EnableRecordAudio=\"false\" />\n"
     "\t</AlarmRecordActionList>\n"
     "\t<AlarmPTZActionList>\n"
     "\t\t<AlarmPTZAction EventTypeId=\"0\" DeviceId=\"\" CameraId=\"0\" ComId=\"0\" PtzId=\"0\" "
     "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\" Reserve=\"0\" />\n"
     "\t</AlarmPTZActionList>\n"
     "\t<AlarmOverlayActionList>\n"
     "\t\t<AlarmOverlayAction EventTypeId=\"0\" DeviceId=\"\" ChannelId=\"0\">\n"
     "\t\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "\t\t</AlarmOverlayAction>\n"
     "\t</AlarmOverlayActionList>\n"
     "</MotionDetectionEventV2>\n",
     "", ""},
    {"MotionDetectionParamXml", 193, "MotionDetectionParam", "MotionDetectionParam",
     VM_SAMPLE(MotionDetectionParam, r.setToUpCheckFlag(v % 2 == 0); r.setToDownCheckFlag(v % 2 == 1);
               r.setToLeftCheckFlag(v % 2 == 0); r.setToRightCheckFlag(v % 2 == 1);
               r.setAreaMaskFlag(v % 2 == 0); r.setCheckBlockNum(8); r.setSensitivity(9);
               r.setImageFormatId(10); r.setFrameInterval(11); r.getDetectionAreaList().resize(1)),
     "<MotionDetectionParam ToUpCheckFlag=\"true\" ToDownCheckFlag=\"false\" ToLeftCheckFlag=\"true\" "
     "ToRightCheckFlag=\"false\" AreaMaskFlag=\"true\" CheckBlockNum=\"8\" Sensitivity=\"9\" "
     "ImageFormatId=\"10\" FrameInterval=\"11\">\n"
     "\t<DetectionAreaList>\n"
     "\t\t<DetectionArea TopX=\"0\" TopY=\"0\" Width=\"0\" High=\"0\" />\n"
     "\t</DetectionAreaList>\n"
     "</MotionDetectionParam>\n",
     "", ""},
    {"MotionDetectionParamV2Xml", 194, "MotionDetectionParamV2", "MotionDetectionParamV2",
     VM_SAMPLE(MotionDetectionParamV2, r.setCheckBlockNum(3 + v); r.setSensitivity(4)),
     "<MotionDetectionParamV2 CheckBlockNum=\"3\" Sensitivity=\"4\">\n"
     "\t<DetectionArea WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
     "</MotionDetectionParamV2>\n",
     "", ""},
    {"NasStorageParamXml", 198, "NasStorageParam", "NasStorageParam",
     VM_SAMPLE(NasStorageParam, r.setNasIpAddress("t0-" + std::to_string(v)); r.setNasUserName("t1");
               r.setNasPassword("t2"); r.setNasPath("t3")),
     "<NasStorageParam NasIpAddress=\"t0-0\" NasUserName=\"t1\" NasPassword=\"t2\" NasPath=\"t3\" />\n", "",
     ""},
    {"NetworkAlarmParamXml", 201, "NetworkAlarmParam", "NetworkAlarmParam",
     VM_SAMPLE(NetworkAlarmParam, r.setInterval(3 + v); r.getNetworkAlarmEventList().resize(1)),
     "<NetworkAlarmParam Interval=\"3\">\n"
     "\t<NetworkAlarmEventList>\n"
     "\t\t<NetworkAlarmEvent>\n"
     "\t\t\t<NetworkAlarmSourceParam SourceType=\"5\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
     "AlarmInterval=\"0\">\n"
     "\t\t\t\t<AlarmTime>\n"
     "\t\t\t\t\t<ScheduleTimeList />\n"
     "\t\t\t\t</AlarmTime>\n"
     "\t\t\t</NetworkAlarmSourceParam>\n"
     "\t\t\t<AlarmLinkageParamList />\n"
     "\t\t\t<PTZActionParamList />\n"
     "\t\t</NetworkAlarmEvent>\n"
     "\t</NetworkAlarmEventList>\n"
     "</NetworkAlarmParam>\n",
     "", ""},
    {"OcclusionDetectionEventXml", 209, "OcclusionDetectionEvent", "OcclusionDetectionEvent",
     VM_SAMPLE(OcclusionDetectionEvent, r.setDeviceId("t0-" + std::to_string(v)); r.setCameraId(4);
               r.setOcclusionDetectionEnableFlag(v % 2 == 0); r.getAlarmOutActionList().resize(1);
               r.getAlarmPTZActionList().resize(1)),
     "<OcclusionDetectionEvent DeviceId=\"t0-0\" CameraId=\"4\" OcclusionDetectionEnableFlag=\"true\">\n"
     "\t<OcclusionDetectionParam Sensitivity=\"0\">\n"
     "\t\t<DetectionAreaList />\n"
     "\t</OcclusionDetectionParam>\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<AlarmPTZActionList>\n"
     "\t\t<AlarmPTZAction EventTypeId=\"0\" DeviceId=\"\" CameraId=\"0\" ComId=\"0\" PtzId=\"0\" "
     "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\" Reserve=\"0\" />\n"
     "\t</AlarmPTZActionList>\n"
     "</OcclusionDetectionEvent>\n",
     "", ""},
    {"OcclusionDetectionParamXml", 210, "OcclusionDetectionParam", "OcclusionDetectionParam",
     VM_SAMPLE(OcclusionDetectionParam, r.setSensitivity(3 + v); r.getDetectionAreaList().resize(1)),
     "<OcclusionDetectionParam Sensitivity=\"3\">\n"
     "\t<DetectionAreaList>\n"
     "\t\t<DetectionArea TopX=\"0\" TopY=\"0\" Width=\"0\" High=\"0\" />\n"
     "\t</DetectionAreaList>\n"
     "</OcclusionDetectionParam>\n",
     "", ""},
    {"OSDInfoXml", 215, "OSDInfo", "OSDInfo",
     VM_SAMPLE(OSDInfo, r.setAreaID(3 + v); r.setArrowID(4); r.setType(5); r.setEnableFlag(v % 2 == 1);
               r.setShowMode(7); r.setInfo("t5")),
     "<OSDInfo AreaID=\"3\" ArrowID=\"4\" Type=\"5\" EnableFlag=\"false\" ShowMode=\"7\" Info=\"t5\" />\n",
     "", ""},
    {"PIRAlarmAbilityXml", 220, "PIRAlarmAbility", "PIRAlarmAbility",
     VM_SAMPLE(PIRAlarmAbility, r.setPIRAlarmSupportFlag(v % 2 == 0)),
     "<PIRAlarmAbility PIRAlarmSupportFlag=\"true\" />\n", "", ""},
    {"PIRAlarmEventXml", 221, "PIRAlarmEvent", "PIRAlarmEvent",
     VM_SAMPLE(PIRAlarmEvent, r.getAlarmOutActionList().resize(1); r.getRecordActionParamList().resize(1);
               r.getPTZActionParamList().resize(1); r.getAlarmLinkageParamList().resize(1)),
     "<PIRAlarmEvent>\n"
     "\t<PIRAlarmSourceParam SourceType=\"22\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
     "AlarmInterval=\"0\">\n"
     "\t\t<AlarmTime>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</AlarmTime>\n"
     "\t</PIRAlarmSourceParam>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<RecordActionParamList>\n"
     "\t\t<RecordActionParam ActionType=\"4\" ActionID=\"0\" ActionName=\"\" PreRecordFlag=\"false\" "
     "DelayRecordTime=\"0\" />\n"
     "\t</RecordActionParamList>\n"
     "\t<PTZActionParamList>\n"
     "\t\t<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\" "
     "PTZActionID=\"3\" PTZChannelID=\"0\" />\n"
     "\t</PTZActionParamList>\n"
     "\t<AlarmLinkageParamList>\n"
     "\t\t<AlarmLinkageParam ActionType=\"0\" ActionID=\"0\" />\n"
     "\t</AlarmLinkageParamList>\n"
     "</PIRAlarmEvent>\n",
     "", ""},
    {"PlayExceptionXml", 222, "PlayException", "PlayException",
     VM_SAMPLE(PlayException, r.setConsumerId(3 + v); r.setErrorNO(4)),
     "<PlayException ConsumerId=\"3\" ErrorNO=\"4\" />\n", "", ""},
    {"RecordBackupConditionXml", 269, "RecordBackupCondition", "RecordBackupCondition",
     VM_SAMPLE(RecordBackupCondition, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1");
               r.setCameraId(5); r.getBackupTimeSegmentList().resize(1)),
     "<RecordBackupCondition DeviceId=\"t0-0\" DeviceIp=\"t1\" CameraId=\"5\">\n"
     "\t<BackupTimeSegmentList>\n"
     "\t\t<ScheduleTimeSegment BeginTime=\"0\" EndTime=\"0\" />\n"
     "\t</BackupTimeSegmentList>\n"
     "</RecordBackupCondition>\n",
     "", ""},
    {"RecordBackupParamXml", 270, "RecordBackupParam", "RecordBackupParam",
     VM_SAMPLE(RecordBackupParam, r.setFileSize(3 + v); r.setSubDirType(4); r.setCommonFile(v % 2 == 0)),
     "<RecordBackupParam FileSize=\"3\" SubDirType=\"4\" CommonFile=\"true\">\n"
     "\t<RecordDirInfo DiskID=\"0\" DiskType=\"0\" DiskName=\"\" GroupId=\"0\" UsableSpace=\"0\" "
     "FreeSpace=\"0\" Attribute=\"0\" EnableFlag=\"false\" AlarmThreshold=\"0\" Status=\"0\" "
     "FileSystemFormat=\"0\" Path=\"\" RecordSpaceRate=\"0\" SnapshotSpaceRate=\"0\" />\n"
     "</RecordBackupParam>\n",
     "", ""},
    {"RecordDirInfoXml", 271, "RecordDirInfo", "RecordDirInfo",
     VM_SAMPLE(RecordDirInfo, r.setDiskID(3 + v); r.setDiskType(4); r.setDiskName("t2"); r.setGroupId(6);
               r.setUsableSpace(7); r.setFreeSpace(8); r.setAttribute(9); r.setEnableFlag(v % 2 == 1);
               r.setAlarmThreshold(11); r.setStatus(12); r.setFileSystemFormat(13); r.setPath("t11");
               r.setRecordSpaceRate(15); r.setSnapshotSpaceRate(16)),
     "<RecordDirInfo DiskID=\"3\" DiskType=\"4\" DiskName=\"t2\" GroupId=\"6\" UsableSpace=\"7\" "
     "FreeSpace=\"8\" Attribute=\"9\" EnableFlag=\"false\" AlarmThreshold=\"11\" Status=\"12\" "
     "FileSystemFormat=\"13\" Path=\"t11\" RecordSpaceRate=\"15\" SnapshotSpaceRate=\"16\" />\n",
     "", ""},
    {"RecordDirSpaceInfoXml", 272, "RecordDirSpaceInfo", "RecordDirSpaceInfo",
     VM_SAMPLE(RecordDirSpaceInfo, r.setTotalSpace(int64_t(4 + v)); r.setFreeSpace(int64_t(5));
               r.setActualUseableSpace(int64_t(6)); r.setRecordFileSize(int64_t(7))),
     "<RecordDirSpaceInfo TotalSpace=\"4\" FreeSpace=\"5\" ActualUseableSpace=\"6\" RecordFileSize=\"7\">\n"
     "\t<RecordDirInfo DiskID=\"0\" DiskType=\"0\" DiskName=\"\" GroupId=\"0\" UsableSpace=\"0\" "
     "FreeSpace=\"0\" Attribute=\"0\" EnableFlag=\"false\" AlarmThreshold=\"0\" Status=\"0\" "
     "FileSystemFormat=\"0\" Path=\"\" RecordSpaceRate=\"0\" SnapshotSpaceRate=\"0\" />\n"
     "</RecordDirSpaceInfo>\n",
     "", ""},
    {"RecordFileXml", 273, "RecordFile", "RecordFile",
     VM_SAMPLE(RecordFile, r.setId(3 + v); r.setDeviceId("t1"); r.setDeviceName("t2"); r.setCameraId(6);
               r.setCameraName("t4"); r.setDeviceIp("t5"); r.setRecordFileName("t6"); r.setRecordTime(10);
               r.setRecordType(11); r.setAlarmId(12); r.setAlarmType(13); r.setFileByteLength(14);
               r.setFileTimeLength(15); r.setImageFormatId(16)),
     "<RecordFile Id=\"3\" DeviceId=\"t1\" DeviceName=\"t2\" CameraId=\"6\" CameraName=\"t4\" "
     "DeviceIp=\"t5\" RecordFileName=\"t6\" RecordTime=\"10\" RecordType=\"11\" AlarmId=\"12\" "
     "AlarmType=\"13\" FileByteLength=\"14\" FileTimeLength=\"15\" ImageFormatId=\"16\" />\n",
     "", ""},
    {"RecordFileExXml", 274, "RecordFileEx", "RecordFileEx",
     VM_SAMPLE(RecordFileEx, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1"); r.setCameraId(5);
               r.setRecordFileBeginTime(6); r.setRecordFileName("t5")),
     "<RecordFileEx DeviceId=\"t0-0\" DeviceIp=\"t1\" CameraId=\"5\" RecordFileBeginTime=\"6\" "
     "RecordFileName=\"t5\">\n"
     "\t<StructRecordFileBeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<RecordDirInfo DiskID=\"0\" DiskType=\"0\" DiskName=\"\" GroupId=\"0\" UsableSpace=\"0\" "
     "FreeSpace=\"0\" Attribute=\"0\" EnableFlag=\"false\" AlarmThreshold=\"0\" Status=\"0\" "
     "FileSystemFormat=\"0\" Path=\"\" RecordSpaceRate=\"0\" SnapshotSpaceRate=\"0\" />\n"
     "</RecordFileEx>\n",
     "", ""},
    {"RecordFileSearchParamXml", 275, "RecordFileSearchParam", "RecordFileSearchParam",
     VM_SAMPLE(RecordFileSearchParam, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceName("t1");
               r.setCameraId(5); r.setCameraName("t3"); r.setDeviceIp("t4"); r.setRecordFileName("t5");
               r.setStartTime(9); r.setEndTime(10); r.setRecordType(11); r.setAlarmId(12); r.setAlarmType(13);
               r.setImageFormatId(14)),
     "<RecordFileSearchParam DeviceId=\"t0-0\" DeviceName=\"t1\" CameraId=\"5\" CameraName=\"t3\" "
     "DeviceIp=\"t4\" RecordFileName=\"t5\" StartTime=\"9\" EndTime=\"10\" RecordType=\"11\" AlarmId=\"12\" "
     "AlarmType=\"13\" ImageFormatId=\"14\" />\n",
     "", ""},
    {"RecordInfoXml", 276, "RecordInfo", "RecordInfo",
     VM_SAMPLE(RecordInfo, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1"); r.setChannelId(5);
               r.setRecordBeginTime(6); r.setRecordEndTime(8); r.setLockFile(v % 2 == 1);
               r.setAlarm(v % 2 == 0)),
     "<RecordInfo DeviceId=\"t0-0\" DeviceIp=\"t1\" ChannelId=\"5\" RecordBeginTime=\"6\" "
     "RecordEndTime=\"8\" LockFile=\"false\" Alarm=\"true\">\n"
     "\t<RecordBeginTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<RecordEndTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</RecordInfo>\n",
     "", ""},
    {"RecordQualityParamXml", 279, "RecordQualityParam", "RecordQualityParam",
     VM_SAMPLE(RecordQualityParam, r.setCameraId(3 + v)),
     "<RecordQualityParam CameraId=\"3\">\n"
     "\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"0\" BitRateType=\"0\" "
     "BitRate=\"0\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"
     "\t<AudioEncodeQuality FormatTag=\"0\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" "
     "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n"
     "</RecordQualityParam>\n",
     "", ""},
    {"RecordQueryConditionXml", 280, "RecordQueryCondition", "RecordQueryCondition",
     VM_SAMPLE(RecordQueryCondition, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1");
               r.setChannelId(5); r.setRecordBeginTime(6); r.setRecordEndTime(8);
               r.setRecordSegmentInterval(10); r.setRecordQueryTimePrecision(11); r.setLockFlag(v % 2 == 1);
               r.setAlarmFlag(v % 2 == 0); r.getAlarmExTypeList().resize(1)),
     "<RecordQueryCondition DeviceId=\"t0-0\" DeviceIp=\"t1\" ChannelId=\"5\" RecordBeginTime=\"6\" "
     "RecordEndTime=\"8\" RecordSegmentInterval=\"10\" RecordQueryTimePrecision=\"11\" LockFlag=\"false\" "
     "AlarmFlag=\"true\">\n"
     "\t<StructRecordBeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<StructRecordEndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<AlarmExTypeList>\n"
     "\t\t<AlarmExType MajorType=\"0\" MinorType=\"0\" AlarmExTypeName=\"\" />\n"
     "\t</AlarmExTypeList>\n"
     "</RecordQueryCondition>\n",
     "", ""},
    {"RecordStateXml", 282, "RecordState", "RecordState",
     VM_SAMPLE(RecordState, r.setDeviceId("t0-" + std::to_string(v)); r.setChannelId(4); r.setState(5)),
     "<RecordState DeviceId=\"t0-0\" ChannelId=\"4\" State=\"5\" />\n", "", ""},
    {"RecordStreamCtrlInfoXml", 284, "RecordStreamCtrlInfo", "RecordStreamCtrlInfo",
     VM_SAMPLE(RecordStreamCtrlInfo, r.setParamer1(3 + v); r.setParamer2(4); r.setManagerId(5);
               r.setCtrlType(6); r.getPlayExceptionList().resize(1)),
     "<RecordStreamCtrlInfo Paramer1=\"3\" Paramer2=\"4\" ManagerId=\"5\" CtrlType=\"6\">\n"
     "\t<PlayExceptionList>\n"
     "\t\t<PlayException ConsumerId=\"0\" ErrorNO=\"0\" />\n"
     "\t</PlayExceptionList>\n"
     "</RecordStreamCtrlInfo>\n",
     "", ""},
    {"RecordStreamResponseInfoXml", 285, "RecordStreamResponseInfo", "RecordStreamResponseInfo",
     VM_SAMPLE(RecordStreamResponseInfo, r.setConsumerId(3 + v); r.setManagerId(5)),
     "<RecordStreamResponseInfo ConsumerId=\"3\" ManagerId=\"5\">\n"
     "\t<InetAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
     "</RecordStreamResponseInfo>\n",
     "", ""},
    {"RecordSummaryInfoXml", 286, "RecordSummaryInfo", "RecordSummaryInfo",
     VM_SAMPLE(RecordSummaryInfo, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1");
               r.setChannelId(5); r.setRecordBeginTime(6); r.setRecordEndTime(7)),
     "<RecordSummaryInfo DeviceId=\"t0-0\" DeviceIp=\"t1\" ChannelId=\"5\" RecordBeginTime=\"6\" "
     "RecordEndTime=\"7\">\n"
     "\t<RecordBeginTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<RecordEndTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</RecordSummaryInfo>\n",
     "", ""},
    {"RegisterParamXml", 288, "RegisterParam", "RegisterParam",
     VM_SAMPLE(RegisterParam, r.setRegisterEnableFlag(v % 2 == 0); r.setRegisterServerIP("t1");
               r.setRegisterServerPort(uint16_t(5)); r.setIPProtoVer(6)),
     "<RegisterParam RegisterEnableFlag=\"true\" RegisterServerIP=\"t1\" RegisterServerPort=\"5\" "
     "IPProtoVer=\"6\" />\n",
     "", ""},
    {"ResponseInfoXml", 291, "ResponseInfo", "ResponseInfo",
     VM_SAMPLE(ResponseInfo, r.setSequenceId(3 + v); r.setPort(4); r.setIP("t2")),
     "<ResponseInfo SequenceId=\"3\" Port=\"4\" IP=\"t2\" />\n", "", ""},
    {"SavePolicyXml", 301, "SavePolicy", "SavePolicy", VM_SAMPLE(SavePolicy, r.setRecordSaveDays(3 + v)),
     "<SavePolicy RecordSaveDays=\"3\" />\n", "", ""},
    {"ScanAbilityParamXml", 302, "ScanAbilityParamV2", "ScanAbilityParam",
     VM_SAMPLE(ScanAbilityParam, r.setMaxScanNum(3 + v); r.setScanBeginID(4); r.setScanEndID(5);
               r.setEnable(v % 2 == 1)),
     "<ScanAbilityParamV2 MaxScanNum=\"3\" ScanBeginID=\"4\" ScanEndID=\"5\" Enable=\"false\" />\n", "", ""},
    {"ScanRegistersParamXml", 303, "ScanRegistersParam", "ScanRegistersParam",
     VM_SAMPLE(ScanRegistersParam, r.setEnableFlag(v % 2 == 0); r.setOSDTopX(4); r.setOSDTopY(5);
               r.setDisplayNum(6); r.setOSDCameraList({3, 1, 3})),
     "<ScanRegistersParam EnableFlag=\"true\" OSDTopX=\"4\" OSDTopY=\"5\" DisplayNum=\"6\">\n"
     "\t<OSDCameraList>\n"
     "\t\t<OSDCamera OSDCamera=\"3\" />\n"
     "\t\t<OSDCamera OSDCamera=\"1\" />\n"
     "\t\t<OSDCamera OSDCamera=\"3\" />\n"
     "\t</OSDCameraList>\n"
     "\t<ExternInterface InterfaceType=\"0\">\n"
     "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
     "FlowControl=\"0\" />\n"
     "\t</ExternInterface>\n"
     "</ScanRegistersParam>\n",
     "", ""},
    {"ScheduleRecordParamXml", 304, "ScheduleRecordParam", "ScheduleRecordParam",
     VM_SAMPLE(ScheduleRecordParam, r.setDeviceId("t0-" + std::to_string(v)); r.setCameraId(4);
               r.setEnableRecord(v % 2 == 0); r.setScheduleRecordType(6); r.setEnableRecordAudio(v % 2 == 1)),
     "<ScheduleRecordParam DeviceId=\"t0-0\" CameraId=\"4\" EnableRecord=\"true\" ScheduleRecordType=\"6\" "
     "EnableRecordAudio=\"false\">\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "</ScheduleRecordParam>\n",
     "", ""},
    {"ScheduleRecordPolicyXml", 305, "ScheduleRecordPolicy", "ScheduleRecordPolicy",
     VM_SAMPLE(ScheduleRecordPolicy, r.setScheduleRecordOpen(v % 2 == 0); r.setScheduleRecordType(4)),
     "<ScheduleRecordPolicy ScheduleRecordOpen=\"true\" ScheduleRecordType=\"4\">\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "</ScheduleRecordPolicy>\n",
     "", ""},
    {"ScheduleWeekXml", 308, "ScheduleWeek", "ScheduleWeek",
     VM_SAMPLE(ScheduleWeek, r.setWeekDay(3 + v); r.getScheduleTimeList().resize(1)),
     "<ScheduleWeek WeekDay=\"3\">\n"
     "\t<ScheduleTimeList>\n"
     "\t\t<ScheduleTime WeekDay=\"0\" StartTime=\"0\" EndTime=\"0\" />\n"
     "\t</ScheduleTimeList>\n"
     "</ScheduleWeek>\n",
     "", ""},
    {"ScheduleTimeParamXml", 309, "ScheduleTimeParam", "ScheduleTimeParam",
     VM_SAMPLE(ScheduleTimeParam, r.getScheduleTimeList().resize(1)),
     "<ScheduleTimeParam>\n"
     "\t<ScheduleTimeList>\n"
     "\t\t<ScheduleTime WeekDay=\"0\" StartTime=\"0\" EndTime=\"0\" />\n"
     "\t</ScheduleTimeList>\n"
     "</ScheduleTimeParam>\n",
     "", ""},
    {"ScheduleTimeSegmentXml", 310, "ScheduleTimeSegment", "ScheduleTimeSegment",
     VM_SAMPLE(ScheduleTimeSegment, r.setBeginTime(3 + v); r.setEndTime(4)),
     "<ScheduleTimeSegment BeginTime=\"3\" EndTime=\"4\" />\n", "", ""},
    {"SecurityParamXml", 311, "SecurityParam", "SecurityParam",
     VM_SAMPLE(SecurityParam, r.setLoginMode(3 + v); r.setWebMode(4);
               r.setCommunicationEncryptFlag(v % 2 == 0); r.setAccountsLockTime(6);
               r.setAccountsUnlockTime(7); r.setMaxSeriesLoginErrorCount(8);
               r.setAccountsLockEnableFlag(v % 2 == 0); r.setPasswordVerifyMode(10);
               r.setPasswordLeastLength(11); r.setPasswordLevel(12); r.setModifyPasswordFlag(v % 2 == 0)),
     "<SecurityParam LoginMode=\"3\" WebMode=\"4\" CommunicationEncryptFlag=\"true\" AccountsLockTime=\"6\" "
     "AccountsUnlockTime=\"7\" MaxSeriesLoginErrorCount=\"8\" AccountsLockEnableFlag=\"true\" "
     "PasswordVerifyMode=\"10\" PasswordLeastLength=\"11\" PasswordLevel=\"12\" ModifyPasswordFlag=\"true\" "
     "/>\n",
     "", ""},
    {"SendMailActionXml", 312, "SendMailAction", "SendMailAction",
     VM_SAMPLE(SendMailAction, r.setSendMailFlag(v % 2 == 0); r.setCameraId(4);
               r.setSendPictureFlag(v % 2 == 0)),
     "<SendMailAction SendMailFlag=\"true\" CameraId=\"4\" SendPictureFlag=\"true\" />\n", "", ""},
    {"SensorAbilityXml", 313, "SensorAbility", "SensorAbility",
     VM_SAMPLE(SensorAbility, r.setSensorControllerOpenType(3 + v)),
     "<SensorAbility SensorControllerOpenType=\"3\" />\n", "", ""},
    {"ServerParameterXml", 314, "ServerParameter", "ServerParameter",
     VM_SAMPLE(ServerParameter, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceName("t1");
               r.setVersion(5); r.setClientBroadcastPort(uint16_t(6)); r.setWebServicePort(uint16_t(7));
               r.setAlarmCenterPort(uint16_t(8)); r.setWorkingModeID(9); r.setLanguageID(10);
               r.setNTPStartFlag(v % 2 == 0)),
     "<ServerParameter DeviceId=\"t0-0\" DeviceName=\"t1\" Version=\"5\" ClientBroadcastPort=\"6\" "
     "WebServicePort=\"7\" AlarmCenterPort=\"8\" WorkingModeID=\"9\" LanguageID=\"10\" "
     "NTPStartFlag=\"true\">\n"
     "\t<DevicePort DeviceId=\"\" ControlPort=\"0\" TCPAVPort=\"0\" RTSPPort=\"0\" RTPPort=\"0\" "
     "RTCPPort=\"0\" RegisterPort=\"0\" HttpPort=\"0\" ReservePort1=\"0\" ReservePort2=\"0\" "
     "ReservePort3=\"0\" ReservePort4=\"0\" />\n"
     "</ServerParameter>\n",
     "", ""},
    {"SnapShotConfigXml", 320, "SnapShotConfig", "SnapShotConfig",
     VM_SAMPLE(SnapShotConfig, r.setSnapShotStreamId(3 + v)), "<SnapShotConfig SnapShotStreamId=\"3\" />\n",
     "", ""},
    {"SnapshotFileXml", 321, "SnapshotFile", "SnapshotFile",
     VM_SAMPLE(SnapshotFile, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1"); r.setCameraId(5);
               r.setSnapshotFileTime(int64_t(6)); r.setSnapshotFileLength(8); r.setSnapshotPolicyType(9);
               r.setSnapshotFileName("t7"); r.setLockFlag(v % 2 == 0)),
     "<SnapshotFile DeviceId=\"t0-0\" DeviceIp=\"t1\" CameraId=\"5\" SnapshotFileTime=\"6\" "
     "SnapshotFileLength=\"8\" SnapshotPolicyType=\"9\" SnapshotFileName=\"t7\" LockFlag=\"true\">\n"
     "\t<StructSnapshotFileTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</SnapshotFile>\n",
     "", ""},
    {"SnapshotParamXml", 322, "SnapshotParam", "SnapshotParam",
     VM_SAMPLE(SnapshotParam, r.setChannelId(3 + v); r.setSnapshotEnableFlag(v % 2 == 1);
               r.setImageFormatId(5); r.setQuality(6); r.setShootTimes(7); r.setPhotoFormat(8)),
     "<SnapshotParam ChannelId=\"3\" SnapshotEnableFlag=\"false\" ImageFormatId=\"5\" Quality=\"6\" "
     "ShootTimes=\"7\" PhotoFormat=\"8\" />\n",
     "", ""},
    {"SnapshotParameterXml", 323, "SnapshotParameter", "SnapshotParameter",
     VM_SAMPLE(SnapshotParameter, r.setDuration(3 + v); r.setQuality(5); r.setInterval(6);
               r.setShootTimes(7)),
     "<SnapshotParameter Duration=\"3\" Quality=\"5\" Interval=\"6\" ShootTimes=\"7\">\n"
     "\t<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
     "</SnapshotParameter>\n",
     "", ""},
    {"SnapshotParamEXXml", 324, "SnapshotParamEX", "SnapshotParamEX",
     VM_SAMPLE(SnapshotParamEX, r.getSnapshotStorageParamList().resize(1)),
     "<SnapshotParamEX>\n"
     "\t<SnapshotStorageParamList>\n"
     "\t\t<SnapshotStorageParam ServerType=\"0\" ServerAddress=\"\" />\n"
     "\t</SnapshotStorageParamList>\n"
     "</SnapshotParamEX>\n",
     "", ""},
    {"SnapshotQueryConditionXml", 326, "SnapshotQueryCondition", "SnapshotQueryCondition",
     VM_SAMPLE(SnapshotQueryCondition, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1");
               r.setCameraId(5); r.setQueryBeginTime(int64_t(6)); r.setQueryEndTime(int64_t(8));
               r.setSnapshotType(10); r.setLockFlag(v % 2 == 0)),
     "<SnapshotQueryCondition DeviceId=\"t0-0\" DeviceIp=\"t1\" CameraId=\"5\" QueryBeginTime=\"6\" "
     "QueryEndTime=\"8\" SnapshotType=\"10\" LockFlag=\"true\">\n"
     "\t<StructQueryBeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<StructQueryEndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</SnapshotQueryCondition>\n",
     "", ""},
    {"SnapshotSpaceInfoXml", 327, "SnapshotSpaceInfo", "SnapshotSpaceInfo",
     VM_SAMPLE(SnapshotSpaceInfo, r.setUseableSpace(3 + v)), "<SnapshotSpaceInfo UseableSpace=\"3\" />\n", "",
     ""},
    {"SnapshotStatusXml", 328, "SnapshotStatus", "SnapshotStatus",
     VM_SAMPLE(SnapshotStatus, r.setCameraId(3 + v); r.setStatus(4)),
     "<SnapshotStatus CameraId=\"3\" Status=\"4\" />\n", "", ""},
    {"SnapshotStorageParamXml", 329, "SnapshotStorageParam", "SnapshotStorageParam",
     VM_SAMPLE(SnapshotStorageParam, r.setServerType(3 + v); r.setServerAddress("t1")),
     "<SnapshotStorageParam ServerType=\"3\" ServerAddress=\"t1\" />\n", "", ""},
    {"SnapshotTriggerParameterXml", 330, "SnapshotTriggerParameter", "SnapshotTriggerParameter",
     VM_SAMPLE(SnapshotTriggerParameter, r.setCameraId(3 + v); r.setQuality(4); r.setPicNumber(5);
               r.setTriggerDelay(6); r.setSnapshotInterval(7); r.setGain(8); r.setShutterTime(9);
               r.setExposalDelay(10); r.setSparkFlag(v % 2 == 0); r.setSparkState(12); r.setSparkIOId(13);
               r.setSparkReloadTime(14); r.setSparkDuration(15); r.setSparkType(16); r.setSparkDelay(17);
               r.setAlarmInIdList({3, 1, 3})),
     "<SnapshotTriggerParameter CameraId=\"3\" Quality=\"4\" PicNumber=\"5\" TriggerDelay=\"6\" "
     "SnapshotInterval=\"7\" Gain=\"8\" ShutterTime=\"9\" ExposalDelay=\"10\" SparkFlag=\"true\" "
     "SparkState=\"12\" SparkIOId=\"13\" SparkReloadTime=\"14\" SparkDuration=\"15\" SparkType=\"16\" "
     "SparkDelay=\"17\">\n"
     "\t<AlarmInIdList>\n"
     "\t\t<AlarmInId AlarmInId=\"3\" />\n"
     "\t\t<AlarmInId AlarmInId=\"1\" />\n"
     "\t\t<AlarmInId AlarmInId=\"3\" />\n"
     "\t</AlarmInIdList>\n"
     "</SnapshotTriggerParameter>\n",
     "", ""},
    {"SubWinDecodingAbilityXml", 344, "SubWinDecodingAbility", "SubWinDecodingAbility",
     VM_SAMPLE(SubWinDecodingAbility, r.setSubWinList({3, 1, 3})),
     "<SubWinDecodingAbility>\n"
     "\t<MaxVideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
     "\t<SubWinList>\n"
     "\t\t<SubWin SubWin=\"3\" />\n"
     "\t\t<SubWin SubWin=\"1\" />\n"
     "\t\t<SubWin SubWin=\"3\" />\n"
     "\t</SubWinList>\n"
     "</SubWinDecodingAbility>\n",
     "", ""},
    {"TemperatureCheckParamXml", 350, "TemperatureCheckParam", "TemperatureCheckParam",
     VM_SAMPLE(TemperatureCheckParam, r.setLowestTemperature(3 + v); r.setPTMoveSpeedValue(4);
               r.setPTMoveTime(5); r.setPTMoveTryTimes(6)),
     "<TemperatureCheckParam LowestTemperature=\"3\" PTMoveSpeedValue=\"4\" PTMoveTime=\"5\" "
     "PTMoveTryTimes=\"6\" />\n",
     "", ""},
    {"UARTParamXml", 360, "UARTParam", "UARTParam",
     VM_SAMPLE(UARTParam, r.setDeviceName("t0-" + std::to_string(v)); r.setBaudRate(4); r.setDataBits(5);
               r.setStopBits(6); r.setParity(7)),
     "<UARTParam DeviceName=\"t0-0\" BaudRate=\"4\" DataBits=\"5\" StopBits=\"6\" Parity=\"7\" />\n", "", ""},
    {"VideoEncodeQualityXml", 375, "VideoEncodeQuality", "VideoEncodeQuality",
     VM_SAMPLE(VideoEncodeQuality, r.setVideoSystem(3 + v); r.setFrameRate(double(2.5));
               r.setImageFormatId(5); r.setBitRateType(6); r.setBitRate(7); r.setQuant(8);
               r.setIFrameInterval(9); r.setEncodeType(10); r.setQuality(11); r.setCodingFlag(12)),
     "<VideoEncodeQuality VideoSystem=\"3\" FrameRate=\"2.500000\" ImageFormatId=\"5\" BitRateType=\"6\" "
     "BitRate=\"7\" Quant=\"8\" IFrameInterval=\"9\" EncodeType=\"10\" Quality=\"11\" CodingFlag=\"12\" />\n",
     "", ""},
    {"VideoQualityXml", 385, "VideoQuality", "VideoQuality",
     VM_SAMPLE(VideoQuality, r.setCameraId(3 + v); r.setContrast(4); r.setBrightness(5); r.setHue(6);
               r.setSaturation(7); r.setSharpness(8)),
     "<VideoQuality CameraId=\"3\" Contrast=\"4\" Brightness=\"5\" Hue=\"6\" Saturation=\"7\" "
     "Sharpness=\"8\" />\n",
     "", ""},
    {"VideoResolutionXml", 386, "VideoResolution", "VideoResolution",
     VM_SAMPLE(VideoResolution, r.setVideoHeight(3 + v); r.setVideoWidth(4); r.setResolutionName("t2")),
     "<VideoResolution VideoHeight=\"3\" VideoWidth=\"4\" ResolutionName=\"t2\" />\n", "", ""},
    {"VideoStreamRequestInfoXml", 388, "VideoStreamRequestInfo", "VideoStreamRequestInfo",
     VM_SAMPLE(VideoStreamRequestInfo, r.setCameraId(3 + v); r.setStreamId(4); r.setMode(5);
               r.setDataChannelId(6)),
     "<VideoStreamRequestInfo CameraId=\"3\" StreamId=\"4\" Mode=\"5\" DataChannelId=\"6\" />\n", "", ""},
    {"VideoStreamResponseInfoXml", 389, "VideoStreamResponseInfo", "VideoStreamResponseInfo",
     VM_SAMPLE(VideoStreamResponseInfo, r.setConsumerId(3 + v)),
     "<VideoStreamResponseInfo ConsumerId=\"3\">\n"
     "\t<InetAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
     "\t<AVStreamParam ChannelId=\"0\" StreamId=\"0\" StreamName=\"\" VideoHeight=\"0\" VideoWidth=\"0\" "
     "FrameRate=\"0\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" "
     "IFrameIntervalUnit=\"0\" VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" />\n"
     "</VideoStreamResponseInfo>\n",
     "", ""},
    {"VideoSystemXml", 390, "VideoSystem", "VideoSystem",
     VM_SAMPLE(VideoSystem, r.setVideoSystemId(3 + v); r.setVideoSystemName("t1");
               r.setVideoFrequencyList({3, 1, 3})),
     "<VideoSystem VideoSystemId=\"3\" VideoSystemName=\"t1\">\n"
     "\t<VideoFrequencyList>\n"
     "\t\t<VideoFrequency VideoFrequency=\"3\" />\n"
     "\t\t<VideoFrequency VideoFrequency=\"1\" />\n"
     "\t\t<VideoFrequency VideoFrequency=\"3\" />\n"
     "\t</VideoFrequencyList>\n"
     "</VideoSystem>\n",
     "", ""},
    {"VirtualChannelInfoXml", 391, "VirtualChannelInfo", "VirtualChannelInfo",
     VM_SAMPLE(VirtualChannelInfo, r.setDeviceId("t0-" + std::to_string(v)); r.setCameraId(4);
               r.setDeviceIP("t2"); r.setChannelId(6)),
     "<VirtualChannelInfo DeviceId=\"t0-0\" CameraId=\"4\" DeviceIP=\"t2\" ChannelId=\"6\" />\n", "", ""},
    {"Viss3XParamXml", 393, "Viss3XParam", "Viss3XParam",
     VM_SAMPLE(Viss3XParam, r.setHttpServerIP("t0-" + std::to_string(v)); r.setHttpServerPort(4);
               r.setPuID("t2"); r.setPuPW("t3")),
     "<Viss3XParam HttpServerIP=\"t0-0\" HttpServerPort=\"4\" PuID=\"t2\" PuPW=\"t3\" />\n", "", ""},
    {"WebServerInfoXml", 394, "WebServerInfo", "WebServerInfo",
     VM_SAMPLE(WebServerInfo, r.setWebServerPort(3 + v)), "<WebServerInfo WebServerPort=\"3\" />\n", "", ""},
    {"AlarmInfoXml", 406, "AlarmInfo", "AlarmInfo",
     VM_SAMPLE(AlarmInfo, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIp("t1"); r.setDeviceType(5);
               r.setSourceType(6); r.setSourceId(7); r.setSourceName("t5"); r.setMajorType(9);
               r.setMinorType(10); r.setAlarmFlag(11); r.setAlarmTime(12); r.setDescription("t11")),
     "<AlarmInfo DeviceId=\"t0-0\" DeviceIp=\"t1\" DeviceType=\"5\" SourceType=\"6\" SourceId=\"7\" "
     "SourceName=\"t5\" MajorType=\"9\" MinorType=\"10\" AlarmFlag=\"11\" AlarmTime=\"12\" "
     "Description=\"t11\">\n"
     "\t<StructAlarmTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</AlarmInfo>\n",
     "", ""},
    {"AlarmInfoRecordSetXml", 407, "AlarmInfoRecordSet", "AlarmInfoRecordSet",
     VM_SAMPLE(AlarmInfoRecordSet, r.setDeviceId("t0-" + std::to_string(v)); r.setDeviceIP("t1");
               r.setDeviceType(5); r.setSourceType(6); r.setSourceId(7); r.setMajorType(8); r.setMinorType(9);
               r.setDescription("t7")),
     "<AlarmInfoRecordSet DeviceId=\"t0-0\" DeviceIP=\"t1\" DeviceType=\"5\" SourceType=\"6\" SourceId=\"7\" "
     "MajorType=\"8\" MinorType=\"9\" Description=\"t7\">\n"
     "\t<AlarmBeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<AlarmEndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</AlarmInfoRecordSet>\n",
     "", ""},
    {"RecordPolicyXml", 411, "RecordPolicy", "RecordPolicy",
     VM_SAMPLE(RecordPolicy, r.setRecordOpenFlag(v % 2 == 0); r.setRecordMode(4); r.setDeviceId("t2");
               r.setChannelId(6); r.setStreamId(7); r.setSaveDays(8); r.setAudioOpenFlag(v % 2 == 0);
               r.setDiskGroupId(10); r.getScheduleTimeList().resize(1)),
     "<RecordPolicy RecordOpenFlag=\"true\" RecordMode=\"4\" DeviceId=\"t2\" ChannelId=\"6\" StreamId=\"7\" "
     "SaveDays=\"8\" AudioOpenFlag=\"true\" DiskGroupId=\"10\">\n"
     "\t<ScheduleTimeList>\n"
     "\t\t<ScheduleTime WeekDay=\"0\" StartTime=\"0\" EndTime=\"0\" />\n"
     "\t</ScheduleTimeList>\n"
     "\t<SnapshotParameter Duration=\"0\" Quality=\"0\" Interval=\"0\" ShootTimes=\"0\">\n"
     "\t\t<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
     "\t</SnapshotParameter>\n"
     "</RecordPolicy>\n",
     "", ""},
    {"RecordQueryResultXml", 412, "RecordQueryResult", "RecordQueryResult",
     VM_SAMPLE(RecordQueryResult, r.getRecordTimeSegmentList().resize(1)),
     "<RecordQueryResult>\n"
     "\t<RecordTimeSegmentList>\n"
     "\t\t<RecordTimeSegment RecordDataLength=\"0\" Lock=\"false\" AlarmRecord=\"false\" "
     "VideoEncoderType=\"0\">\n"
     "\t\t\t<RecordBeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t\t<RecordEndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t</RecordTimeSegment>\n"
     "\t</RecordTimeSegmentList>\n"
     "</RecordQueryResult>\n",
     "", ""},
    {"RecordTimeSegmentXml", 413, "RecordTimeSegment", "RecordTimeSegment",
     VM_SAMPLE(RecordTimeSegment, r.setRecordDataLength(5 + v); r.setLock(v % 2 == 1);
               r.setAlarmRecord(v % 2 == 0); r.setVideoEncoderType(8)),
     "<RecordTimeSegment RecordDataLength=\"5\" Lock=\"false\" AlarmRecord=\"true\" VideoEncoderType=\"8\">\n"
     "\t<RecordBeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<RecordEndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</RecordTimeSegment>\n",
     "", ""},
    {"ScheduleTimeXml", 414, "ScheduleTime", "ScheduleTime",
     VM_SAMPLE(ScheduleTime, r.setWeekDay(3 + v); r.setStartTime(4); r.setEndTime(5)),
     "<ScheduleTime WeekDay=\"3\" StartTime=\"4\" EndTime=\"5\" />\n", "", ""},
    {"ResponseXml", 415, "Response", "Response",
     VM_SAMPLE(Response, r.setRequestId(3 + v); r.setSucceedFlag(4); r.setErrorNo(5)),
     "<Response RequestId=\"3\" SucceedFlag=\"4\" ErrorNo=\"5\" />\n", "", ""},
    {"ManualRecordXml", 808, "ManualRecord", "ManualRecord",
     VM_SAMPLE(ManualRecord, r.setChannelId(3 + v); r.setControlType(4); r.setStatus(5); r.setDuration(6)),
     "<ManualRecord ChannelId=\"3\" ControlType=\"4\" Status=\"5\" Duration=\"6\" />\n", "", ""},
    {"EtAlarmInfoExRecordSetXml", 814, "AlarmInfoExRecordSet", "EtAlarmInfoExRecordSet",
     VM_SAMPLE(EtAlarmInfoExRecordSet, r.setAlarmSourceId(3 + v); r.setMajorType(4); r.setMinorType(5);
               r.setAlarmBeginTime(6); r.setAlarmEndTime(7); r.setDescription("t5")),
     "<AlarmInfoExRecordSet AlarmSourceId=\"3\" MajorType=\"4\" MinorType=\"5\" AlarmBeginTime=\"6\" "
     "AlarmEndTime=\"7\" Description=\"t5\" />\n",
     "", ""},
    {"EtAlarmLogCollectXml", 1054, "AlarmLogCollect", "EtAlarmLogCollect",
     VM_SAMPLE(EtAlarmLogCollect, r.setAlarmLogPath("t0-" + std::to_string(v))),
     "<AlarmLogCollect AlarmLogPath=\"t0-0\">\n"
     "\t<AlarmInfoExQueryParam DeviceId=\"\" DeviceIP=\"\" SourceId=\"0\" SelectMode=\"0\" SourceName=\"\" "
     "MajorType=\"0\" MinorType=\"0\" AlarmBeginTime=\"0\" AlarmEndTime=\"0\">\n"
     "\t\t<AlarmBeginTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t<AlarmEndTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t</AlarmInfoExQueryParam>\n"
     "</AlarmLogCollect>\n",
     "", ""},
    {"EtAlarmOutXml", 1055, "AlarmOut", "EtAlarmOut",
     VM_SAMPLE(EtAlarmOut, r.setAlarmDeviceType(3 + v); r.setAlarmOutId(4); r.setAlarmOutFlag(5)),
     "<AlarmOut AlarmDeviceType=\"3\" AlarmOutId=\"4\" AlarmOutFlag=\"5\" />\n", "", ""},
    {"EtAlarmRespXml", 1056, "AlarmResp", "EtAlarmResp",
     VM_SAMPLE(EtAlarmResp, r.setSequenceId(3 + v); r.setIP("t1"); r.setPort(uint16_t(5))),
     "<AlarmResp SequenceId=\"3\" IP=\"t1\" Port=\"5\" />\n", "", ""},
    {"EtAlarmStopXml", 1057, "AlarmStop", "EtAlarmStop",
     VM_SAMPLE(EtAlarmStop, r.setAlarmType(3 + v); r.setAlarmSourceId(4)),
     "<AlarmStop AlarmType=\"3\" AlarmSourceId=\"4\" />\n", "", ""},
    {"EtDiskFormatExReqXml", 1080, "DiskFormatExReq", "EtDiskFormatExReq",
     VM_SAMPLE(EtDiskFormatExReq, r.setDiskName("t0-" + std::to_string(v)); r.setFileSystemType(4)),
     "<DiskFormatExReq DiskName=\"t0-0\" FileSystemType=\"4\" />\n", "", ""},
    {"EtDiskLoadReqXml", 1081, "DiskLoadReq", "EtDiskLoadReq",
     VM_SAMPLE(EtDiskLoadReq, r.setDiskName("t0-" + std::to_string(v)); r.setFileSystemType(4)),
     "<DiskLoadReq DiskName=\"t0-0\" FileSystemType=\"4\" />\n", "", ""},
    {"EtFileNameXml", 1082, "FileName", "EtFileName",
     VM_SAMPLE(EtFileName, r.setFileName("t0-" + std::to_string(v))), "<FileName FileName=\"t0-0\" />\n", "",
     ""},
    {"EtFileFormatTypeXml", 1083, "FileFormatType", "EtFileFormatType",
     VM_SAMPLE(EtFileFormatType, r.setType(3 + v)), "<FileFormatType Type=\"3\" />\n", "", ""},
    {"EtFilePositionXml", 1084, "FilePosition", "EtFilePosition",
     VM_SAMPLE(EtFilePosition, r.setPosition(int64_t(3 + v))), "<FilePosition Position=\"3\" />\n", "", ""},
    {"EtFileLengthXml", 1085, "FileLength", "EtFileLength", VM_SAMPLE(EtFileLength, r.setLength(3 + v)),
     "<FileLength Length=\"3\" />\n", "", ""},
    {"EtFileOpenReqXml", 1086, "FileOpenReq", "EtFileOpenReq",
     VM_SAMPLE(EtFileOpenReq, r.setFileName("t0-" + std::to_string(v)); r.setBeginTime(4); r.setEndTime(5);
               r.setFileOpenMode(uint8_t(6)); r.setFileType(uint8_t(7))),
     "<FileOpenReq FileName=\"t0-0\" BeginTime=\"4\" EndTime=\"5\" FileOpenMode=\"6\" FileType=\"7\" />\n",
     "", ""},
    {"EtFilePlayedPosRespXml", 1087, "FilePlayedPosResp", "EtFilePlayedPosResp",
     VM_SAMPLE(EtFilePlayedPosResp, r.setPlayedFrames(3 + v); r.setPlayedPercent(4); r.setPlayedTime(5)),
     "<FilePlayedPosResp PlayedFrames=\"3\" PlayedPercent=\"4\" PlayedTime=\"5\" />\n", "", ""},
    {"EtFileSeekReqXml", 1088, "FileSeekReq", "EtFileSeekReq",
     VM_SAMPLE(EtFileSeekReq, r.setOffset(3 + v); r.setSeekMode(4)),
     "<FileSeekReq Offset=\"3\" SeekMode=\"4\" />\n", "", ""},
    {"EtFileSeekTimeReqXml", 1089, "FileSeekTimeReq", "EtFileSeekTimeReq",
     VM_SAMPLE(EtFileSeekTimeReq, r.setTimeOffset(3 + v); r.setSeekMode(4)),
     "<FileSeekTimeReq TimeOffset=\"3\" SeekMode=\"4\" />\n", "", ""},
    {"EtFileTimeLengthRespXml", 1090, "FileTimeLengthResp", "EtFileTimeLengthResp",
     VM_SAMPLE(EtFileTimeLengthResp, r.setTimeLengthHigh32(3 + v); r.setTimeLengthLow32(4)),
     "<FileTimeLengthResp TimeLengthHigh32=\"3\" TimeLengthLow32=\"4\" />\n", "", ""},
    {"AlarmInIdXml", 1105, "AlarmInId", "AlarmInId", VM_SAMPLE(AlarmInId, r.setId(3 + v)),
     "<AlarmInId Id=\"3\" />\n", "", ""},
    {"EtAlarmOutIdXml", 1106, "AlarmOutId", "EtAlarmOutId", VM_SAMPLE(EtAlarmOutId, r.setAlarmOutId(3 + v)),
     "<AlarmOutId AlarmOutId=\"3\" />\n", "", ""},
    {"QueryInfoXml", 1111, "QueryInfo", "QueryInfo",
     VM_SAMPLE(QueryInfo, r.setRecordMode(3 + v); r.setDeviceId("t1"); r.setChannelId(5); r.setSelectMode(6);
               r.setMajorType(9); r.setMinorType(10); r.setPrecision(11); r.setRecordSegmentInterval(12)),
     "<QueryInfo RecordMode=\"3\" DeviceId=\"t1\" ChannelId=\"5\" SelectMode=\"6\" MajorType=\"9\" "
     "MinorType=\"10\" Precision=\"11\" RecordSegmentInterval=\"12\">\n"
     "\t<BeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
     "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
     "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "</QueryInfo>\n",
     "", ""},
    {"QueryResultXml", 1112, "QueryResult", "QueryResult",
     VM_SAMPLE(QueryResult, r.setBeginIndex(3 + v); r.setEndIndex(4); r.setTotalSize(5)),
     "<QueryResult BeginIndex=\"3\" EndIndex=\"4\" TotalSize=\"5\" />\n", "", ""},
    {"AlarmQueryInfoXml", 1115, "AlarmQueryInfo", "AlarmQueryInfo",
     VM_SAMPLE(AlarmQueryInfo, r.setDeviceId("t1-" + std::to_string(v)); r.setDeviceIP("t2");
               r.setSourceId("t3"); r.setSourceName("t4"); r.setMajorType(8); r.setMinorType(9)),
     "<AlarmQueryInfo DeviceId=\"t1-0\" DeviceIP=\"t2\" SourceId=\"t3\" SourceName=\"t4\" MajorType=\"8\" "
     "MinorType=\"9\">\n"
     "\t<QueryInfo RecordMode=\"0\" DeviceId=\"\" ChannelId=\"0\" SelectMode=\"0\" MajorType=\"0\" "
     "MinorType=\"0\" Precision=\"0\" RecordSegmentInterval=\"0\">\n"
     "\t\t<BeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
     "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t</QueryInfo>\n"
     "</AlarmQueryInfo>\n",
     "", ""},
    {"AlarmQueryResultXml", 1116, "AlarmQueryResult", "AlarmQueryResult",
     VM_SAMPLE(AlarmQueryResult, r.getAlarmInfoList().resize(1)),
     "<AlarmQueryResult>\n"
     "\t<AlarmInfoList>\n"
     "\t\t<AlarmInfoRecordSet DeviceId=\"\" DeviceIP=\"\" DeviceType=\"0\" SourceType=\"0\" SourceId=\"0\" "
     "MajorType=\"0\" MinorType=\"0\" Description=\"\">\n"
     "\t\t\t<AlarmBeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t\t<AlarmEndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t</AlarmInfoRecordSet>\n"
     "\t</AlarmInfoList>\n"
     "</AlarmQueryResult>\n",
     "", ""},
    {"SnapshotQueryInfoXml", 1117, "SnapshotQueryInfo", "SnapshotQueryInfo",
     VM_SAMPLE(SnapshotQueryInfo, r.setCameraId(4 + v); r.setDeviceId("t2"); r.setDeviceIp("t3");
               r.setSnapshotType(7); r.setLockFlag(v % 2 == 1)),
     "<SnapshotQueryInfo CameraId=\"4\" DeviceId=\"t2\" DeviceIp=\"t3\" SnapshotType=\"7\" "
     "LockFlag=\"false\">\n"
     "\t<QueryInfo RecordMode=\"0\" DeviceId=\"\" ChannelId=\"0\" SelectMode=\"0\" MajorType=\"0\" "
     "MinorType=\"0\" Precision=\"0\" RecordSegmentInterval=\"0\">\n"
     "\t\t<BeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
     "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t</QueryInfo>\n"
     "</SnapshotQueryInfo>\n",
     "", ""},
    {"SnapshotQueryResultXml", 1118, "SnapshotQueryResult", "SnapshotQueryResult",
     VM_SAMPLE(SnapshotQueryResult, r.getSnapshotFileList().resize(1)),
     "<SnapshotQueryResult>\n"
     "\t<SnapshotFileList>\n"
     "\t\t<SnapshotFile DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" SnapshotFileTime=\"0\" "
     "SnapshotFileLength=\"0\" SnapshotPolicyType=\"0\" SnapshotFileName=\"\" LockFlag=\"false\">\n"
     "\t\t\t<StructSnapshotFileTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t</SnapshotFile>\n"
     "\t</SnapshotFileList>\n"
     "</SnapshotQueryResult>\n",
     "", ""},
    {"RecordQueryInfoXml", 1119, "RecordQueryInfo", "RecordQueryInfo",
     VM_SAMPLE(RecordQueryInfo, r.setChannelId(4 + v); r.setDeviceId("t2"); r.setDeviceIp("t3");
               r.setRecordSegmentInterval(7); r.setLockFlag(v % 2 == 1); r.setRecordQueryTimePrecision(9);
               r.setType(10)),
     "<RecordQueryInfo ChannelId=\"4\" DeviceId=\"t2\" DeviceIp=\"t3\" RecordSegmentInterval=\"7\" "
     "LockFlag=\"false\" RecordQueryTimePrecision=\"9\" Type=\"10\">\n"
     "\t<QueryInfo RecordMode=\"0\" DeviceId=\"\" ChannelId=\"0\" SelectMode=\"0\" MajorType=\"0\" "
     "MinorType=\"0\" Precision=\"0\" RecordSegmentInterval=\"0\">\n"
     "\t\t<BeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
     "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
     "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t</QueryInfo>\n"
     "</RecordQueryInfo>\n",
     "", ""},
    {"ExternUARTAbilityXml", 1916, "ExternUARTAbility", "ExternUARTAbility",
     VM_SAMPLE(ExternUARTAbility, r.getExternComInfoList().resize(1); r.setBaudRateList({3, 1, 3});
               r.setDataBitsList({3, 1, 3}); r.setStopBitsList({"a", "b"}); r.setParityList({"a", "b"})),
     "<ExternUARTAbility>\n"
     "\t<ExternComInfoList>\n"
     "\t\t<ExternComInfo ExternComType=\"\">\n"
     "\t\t\t<ExternComIDList />\n"
     "\t\t</ExternComInfo>\n"
     "\t</ExternComInfoList>\n"
     "\t<BaudRateList>\n"
     "\t\t<BaudRate BaudRate=\"3\" />\n"
     "\t\t<BaudRate BaudRate=\"1\" />\n"
     "\t\t<BaudRate BaudRate=\"3\" />\n"
     "\t</BaudRateList>\n"
     "\t<DataBitsList>\n"
     "\t\t<DataBits DataBits=\"3\" />\n"
     "\t\t<DataBits DataBits=\"1\" />\n"
     "\t\t<DataBits DataBits=\"3\" />\n"
     "\t</DataBitsList>\n"
     "\t<StopBitsList>\n"
     "\t\t<StopBits StopBits=\"a\" />\n"
     "\t\t<StopBits StopBits=\"b\" />\n"
     "\t</StopBitsList>\n"
     "\t<ParityList>\n"
     "\t\t<Parity Parity=\"a\" />\n"
     "\t\t<Parity Parity=\"b\" />\n"
     "\t</ParityList>\n"
     "</ExternUARTAbility>\n",
     "", ""},
    {"PortMappingXml", 1917, "PortMapping", "PortMapping",
     VM_SAMPLE(PortMapping, r.setPortName("t0-" + std::to_string(v)); r.setOutPort(4); r.setOutPortIP("t2");
               r.setWorkingFlag(v % 2 == 1)),
     "<PortMapping PortName=\"t0-0\" OutPort=\"4\" OutPortIP=\"t2\" WorkingFlag=\"false\" />\n", "",
     "PortName OutPort OutPortIP WorkingFlag"},
    {"DevicePortMappingParamXml", 1918, "DevicePortMappingParam", "DevicePortMappingParam",
     VM_SAMPLE(DevicePortMappingParam, r.setEnableFlag(v % 2 == 0); r.setMapMode(4);
               r.getPortMappingList().resize(1)),
     "<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"4\">\n"
     "\t<PortMappingList>\n"
     "\t\t<PortMapping PortName=\"\" OutPort=\"0\" OutPortIP=\"\" WorkingFlag=\"false\" />\n"
     "\t</PortMappingList>\n"
     "</DevicePortMappingParam>\n",
     "", "EnableFlag MapMode"},
    {"RtspUrlInfoXml", 1924, "RtspUrlInfo", "RtspUrlInfo",
     VM_SAMPLE(RtspUrlInfo, r.setUrlRule("t0-" + std::to_string(v)); r.setUrlExample("t1")),
     "<RtspUrlInfo UrlRule=\"t0-0\" UrlExample=\"t1\" />\n", "", ""},
    {"SNMPParamXml", 1926, "SNMPParam", "SNMParam",
     VM_SAMPLE(SNMPParam, r.setSNMPEnableV1(v % 2 == 0); r.setSNMPEnableV2c(v % 2 == 1);
               r.setSNMPEnableV3(v % 2 == 0); r.setSNMPPort(uint16_t(6)); r.setTrapAddress("t4");
               r.setTrapPort(uint16_t(8)); r.setTrapCommunity("t6"); r.setReadCommunity("t7");
               r.setWriteCommunity("t8"); r.setReadSecurityName("t9"); r.setReadSecurityLevel(13);
               r.setReadEncryAlgorithm(14); r.setReadEncryPassWord("t12"); r.setReadAuthAlgorithm(16);
               r.setReadAuthPassWord("t14"); r.setWriteSecurityName("t15"); r.setWriteSecurityLevel(19);
               r.setWriteEncryAlgorithm(20); r.setWriteEncryPassWord("t18"); r.setWriteAuthAlgorithm(22);
               r.setWriteAuthPassWord("t20")),
     "<SNMPParam SNMPEnableV1=\"true\" SNMPEnableV2c=\"false\" SNMPEnableV3=\"true\" SNMPPort=\"6\" "
     "TrapAddress=\"t4\" TrapPort=\"8\" TrapCommunity=\"t6\" ReadCommunity=\"t7\" WriteCommunity=\"t8\" "
     "ReadSecurityName=\"t9\" ReadSecurityLevel=\"13\" ReadEncryAlgorithm=\"14\" ReadEncryPassWord=\"t12\" "
     "ReadAuthAlgorithm=\"16\" ReadAuthPassWord=\"t14\" WriteSecurityName=\"t15\" WriteSecurityLevel=\"19\" "
     "WriteEncryAlgorithm=\"20\" WriteEncryPassWord=\"t18\" WriteAuthAlgorithm=\"22\" "
     "WriteAuthPassWord=\"t20\" />\n",
     "", ""},
    {"SNMPSecurityAbilityXml", 1927, "SNMPSecurityAbility", "SNMPSecurityAbility",
     VM_SAMPLE(SNMPSecurityAbility, r.setSupportSecurityLevel(3 + v); r.setSupportSecurityLevelName("t1")),
     "<SNMPSecurityAbility SupportSecurityLevel=\"3\" SupportSecurityLevelName=\"t1\" />\n", "",
     "SupportSecurityLevel SupportSecurityLevelName", "", "", "",
     "SupportSecurityLevel=SNMPSecurityAbilityXml::parseDomainXmlNode get nSupportSecurityLevel failed "
     "\n|SupportSecurityLevelName=SNMPSecurityAbilityXml::parseDomainXmlNode get nSupportSecurityLevelName "
     "failed \n"},
    {"AlarmActionPolicyXml", 5001, "AlarmActionPolicy", "AlarmActionPolicy",
     VM_SAMPLE(AlarmActionPolicy, r.setAlarmType(3 + v); r.setAlarmId(4);
               r.getNVRAlarmActionList().resize(1)),
     "<AlarmActionPolicy AlarmType=\"3\" AlarmId=\"4\">\n"
     "\t<NVRAlarmActionList>\n"
     "\t\t<NVRAlarmAction ActionType=\"0\" EnableFlag=\"false\">\n"
     "\t\t\t<ActiveIdList />\n"
     "\t\t\t<NVRAlarmActionParamList AttributeSequenceName=\"\">\n"
     "\t\t\t\t<AttributeSequence />\n"
     "\t\t\t</NVRAlarmActionParamList>\n"
     "\t\t</NVRAlarmAction>\n"
     "\t</NVRAlarmActionList>\n"
     "</AlarmActionPolicy>\n",
     "", ""},
    {"SystemAlarmParamXml", 5019, "SystemAlarmParam", "SystemAlarmParam",
     VM_SAMPLE(SystemAlarmParam, r.setDiskFullAlarmEnableFlag(v % 2 == 0);
               r.setDiskIOErrorAlarmEnableFlag(v % 2 == 1); r.setDiskLostAlarmEnableFlag(v % 2 == 0)),
     "<SystemAlarmParam DiskFullAlarmEnableFlag=\"true\" DiskIOErrorAlarmEnableFlag=\"false\" "
     "DiskLostAlarmEnableFlag=\"true\" />\n",
     "", ""},
    {"AlarmSourceParamXml", 5054, "AlarmSourceParam", "AlarmSourceParam",
     VM_SAMPLE(AlarmSourceParam, r.setSourceType(3 + v); r.setSourceID(4); r.setSourceName("t2");
               r.setEnableFlag(v % 2 == 1); r.setAlarmInterval(8)),
     "<AlarmSourceParam SourceType=\"3\" SourceID=\"4\" SourceName=\"t2\" EnableFlag=\"false\" "
     "AlarmInterval=\"8\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "</AlarmSourceParam>\n",
     "", ""},
    {"IOAlarmInSourceParamXml", 5055, "IOAlarmInSourceParam", "IOAlarmInSourceParam",
     VM_SAMPLE(IOAlarmInSourceParam, r.setSourceType(3 + v); r.setSourceID(4); r.setSourceName("t2");
               r.setEnableFlag(v % 2 == 1); r.setAlarmInterval(8); r.setValidLevel(9)),
     "<IOAlarmInSourceParam SourceType=\"3\" SourceID=\"4\" SourceName=\"t2\" EnableFlag=\"false\" "
     "AlarmInterval=\"8\" ValidLevel=\"9\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "</IOAlarmInSourceParam>\n",
     "", ""},
    {"MotionDetectSourceParamXml", 5056, "MotionDetectSourceParam", "MotionDetectSourceParam",
     VM_SAMPLE(MotionDetectSourceParam, r.setSourceType(3 + v); r.setSourceID(4); r.setSourceName("t2");
               r.setEnableFlag(v % 2 == 1); r.setAlarmInterval(8)),
     "<MotionDetectSourceParam SourceType=\"3\" SourceID=\"4\" SourceName=\"t2\" EnableFlag=\"false\" "
     "AlarmInterval=\"8\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "\t<MotionDetectionParam CheckBlockNum=\"0\" Sensitivity=\"0\">\n"
     "\t\t<DetectionArea WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
     "\t</MotionDetectionParam>\n"
     "</MotionDetectSourceParam>\n",
     "", ""},
    {"DiskAlarmSourceParamXml", 5057, "DiskAlarmSourceParam", "DiskAlarmSourceParam",
     VM_SAMPLE(DiskAlarmSourceParam, r.setSourceType(3 + v); r.setSourceID(4); r.setSourceName("t2");
               r.setEnableFlag(v % 2 == 1); r.setAlarmInterval(8); r.setDiskFullAlarmEnableFlag(v % 2 == 0);
               r.setAlarmThreshold(10); r.setDiskErrorlAlarmEnableFlag(v % 2 == 0);
               r.setNoDiskAlarmEnableFlag(v % 2 == 1)),
     "<DiskAlarmSourceParam SourceType=\"3\" SourceID=\"4\" SourceName=\"t2\" EnableFlag=\"false\" "
     "AlarmInterval=\"8\" DiskFullAlarmEnableFlag=\"true\" AlarmThreshold=\"10\" "
     "DiskErrorlAlarmEnableFlag=\"true\" NoDiskAlarmEnableFlag=\"false\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "</DiskAlarmSourceParam>\n",
     "", ""},
    {"AlarmActionParamXml", 5058, "AlarmActionParam", "AlarmActionParam",
     VM_SAMPLE(AlarmActionParam, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2")),
     "<AlarmActionParam ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" />\n", "", ""},
    {"IOAlarmOutActionParamXml", 5059, "IOAlarmOutActionParam", "IOAlarmOutActionParam",
     VM_SAMPLE(IOAlarmOutActionParam, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setAlarmOutSignal(6); r.setAlarmOutMode(7); r.setAlarmOutFrequency(float(6.5));
               r.setAlarmTime(9)),
     "<IOAlarmOutActionParam ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" AlarmOutSignal=\"6\" "
     "AlarmOutMode=\"7\" AlarmOutFrequency=\"6.500000\" AlarmTime=\"9\" />\n",
     "", ""},
    {"RecordActionParamXml", 5060, "RecordActionParam", "RecordActionParam",
     VM_SAMPLE(RecordActionParam, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setPreRecordFlag(v % 2 == 1); r.setDelayRecordTime(7)),
     "<RecordActionParam ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" PreRecordFlag=\"false\" "
     "DelayRecordTime=\"7\" />\n",
     "", ""},
    {"PTZActionParamXml", 5061, "PTZActionParam", "PTZActionParam",
     VM_SAMPLE(PTZActionParam, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setPTZActionType(6); r.setPTZActionID(7); r.setPTZChannelID(8)),
     "<PTZActionParam ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" PTZActionType=\"6\" "
     "PTZActionID=\"7\" PTZChannelID=\"8\" />\n",
     "", ""},
    {"SMTPActionParamXml", 5062, "SMTPActionParam", "SMTPActionParam",
     VM_SAMPLE(SMTPActionParam, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setSMTPServerAddr("t3"); r.setSMTPServerPort(uint16_t(7)); r.setSMTPUserName("t5");
               r.setSMTPPassword("t6"); r.setSenderEmailAddress("t7");
               r.setRecipientEmailAddressList({"a", "b"}); r.setAttachmentImageQuality(12);
               r.setTransportMode(13)),
     "<SMTPActionParam ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" SMTPServerAddr=\"t3\" "
     "SMTPServerPort=\"7\" SMTPUserName=\"t5\" SMTPPassword=\"t6\" SenderEmailAddress=\"t7\" "
     "AttachmentImageQuality=\"12\" TransportMode=\"13\">\n"
     "\t<RecipientEmailAddressList>\n"
     "\t\t<RecipientEmailAddress RecipientEmailAddress=\"a\" />\n"
     "\t\t<RecipientEmailAddress RecipientEmailAddress=\"b\" />\n"
     "\t</RecipientEmailAddressList>\n"
     "</SMTPActionParam>\n",
     "", ""},
    {"AlarmLinkagePolicyXml", 5063, "AlarmLinkagePolicy", "AlarmLinkagePolicy",
     VM_SAMPLE(AlarmLinkagePolicy, r.setPolicyID(3 + v); r.setSourceType(4); r.setSourceID(5);
               r.setMajorType(6); r.setMinorType(7); r.setActionOwnerID("t5"); r.setActionType(9);
               r.setActionID(10)),
     "<AlarmLinkagePolicy PolicyID=\"3\" SourceType=\"4\" SourceID=\"5\" MajorType=\"6\" MinorType=\"7\" "
     "ActionOwnerID=\"t5\" ActionType=\"9\" ActionID=\"10\" />\n",
     "", ""},
    {"AlarmLinkageParamXml", 5064, "AlarmLinkageParam", "AlarmLinkageParam",
     VM_SAMPLE(AlarmLinkageParam, r.setActionType(3 + v); r.setActionID(4)),
     "<AlarmLinkageParam ActionType=\"3\" ActionID=\"4\" />\n", "", ""},
    {"DiskAlarmEventXml", 5065, "DiskAlarmEvent", "DiskAlarmEvent",
     VM_SAMPLE(DiskAlarmEvent, r.getAlarmLinkageParamList().resize(1); r.getAlarmOutActionList().resize(1);
               r.getPTZActionParamList().resize(1)),
     "<DiskAlarmEvent>\n"
     "\t<DiskAlarmSourceParam SourceType=\"3\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
     "AlarmInterval=\"0\" DiskFullAlarmEnableFlag=\"false\" AlarmThreshold=\"0\" "
     "DiskErrorlAlarmEnableFlag=\"false\" NoDiskAlarmEnableFlag=\"false\">\n"
     "\t\t<AlarmTime>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</AlarmTime>\n"
     "\t</DiskAlarmSourceParam>\n"
     "\t<AlarmLinkageParamList>\n"
     "\t\t<AlarmLinkageParam ActionType=\"0\" ActionID=\"0\" />\n"
     "\t</AlarmLinkageParamList>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<PTZActionParamList>\n"
     "\t\t<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\" "
     "PTZActionID=\"3\" PTZChannelID=\"0\" />\n"
     "\t</PTZActionParamList>\n"
     "</DiskAlarmEvent>\n",
     "", ""},
    {"MotionDetectEventXml", 5066, "MotionDetectEvent", "MotionDetectEvent",
     VM_SAMPLE(MotionDetectEvent, r.getAlarmLinkageParamList().resize(1); r.getPTZActionParamList().resize(1);
               r.getAlarmOutActionList().resize(1); r.getRecordActionParamList().resize(1)),
     "<MotionDetectEvent>\n"
     "\t<MotionDetectSourceParam SourceType=\"2\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
     "AlarmInterval=\"0\">\n"
     "\t\t<AlarmTime>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</AlarmTime>\n"
     "\t\t<MotionDetectionParam CheckBlockNum=\"0\" Sensitivity=\"0\">\n"
     "\t\t\t<DetectionArea WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
     "\t\t</MotionDetectionParam>\n"
     "\t</MotionDetectSourceParam>\n"
     "\t<AlarmLinkageParamList>\n"
     "\t\t<AlarmLinkageParam ActionType=\"0\" ActionID=\"0\" />\n"
     "\t</AlarmLinkageParamList>\n"
     "\t<PTZActionParamList>\n"
     "\t\t<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\" "
     "PTZActionID=\"3\" PTZChannelID=\"0\" />\n"
     "\t</PTZActionParamList>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<RecordActionParamList>\n"
     "\t\t<RecordActionParam ActionType=\"4\" ActionID=\"0\" ActionName=\"\" PreRecordFlag=\"false\" "
     "DelayRecordTime=\"0\" />\n"
     "\t</RecordActionParamList>\n"
     "</MotionDetectEvent>\n",
     "", ""},
    {"IOAlarmEventXml", 5067, "IOAlarmEvent", "IOAlarmEvent",
     VM_SAMPLE(IOAlarmEvent, r.getAlarmLinkageParamList().resize(1); r.getPTZActionParamList().resize(1);
               r.getAlarmOutActionList().resize(1); r.getRecordActionParamList().resize(1)),
     "<IOAlarmEvent>\n"
     "\t<IOAlarmInSourceParam SourceType=\"1\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
     "AlarmInterval=\"0\" ValidLevel=\"0\">\n"
     "\t\t<AlarmTime>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</AlarmTime>\n"
     "\t</IOAlarmInSourceParam>\n"
     "\t<AlarmLinkageParamList>\n"
     "\t\t<AlarmLinkageParam ActionType=\"0\" ActionID=\"0\" />\n"
     "\t</AlarmLinkageParamList>\n"
     "\t<PTZActionParamList>\n"
     "\t\t<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\" "
     "PTZActionID=\"3\" PTZChannelID=\"0\" />\n"
     "\t</PTZActionParamList>\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<RecordActionParamList>\n"
     "\t\t<RecordActionParam ActionType=\"4\" ActionID=\"0\" ActionName=\"\" PreRecordFlag=\"false\" "
     "DelayRecordTime=\"0\" />\n"
     "\t</RecordActionParamList>\n"
     "</IOAlarmEvent>\n",
     "", ""},
    {"NetworkAlarmEventXml", 5068, "NetworkAlarmEvent", "NetworkAlarmEvent",
     VM_SAMPLE(NetworkAlarmEvent, r.getAlarmLinkageParamList().resize(1);
               r.getPTZActionParamList().resize(1)),
     "<NetworkAlarmEvent>\n"
     "\t<NetworkAlarmSourceParam SourceType=\"5\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
     "AlarmInterval=\"0\">\n"
     "\t\t<AlarmTime>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</AlarmTime>\n"
     "\t</NetworkAlarmSourceParam>\n"
     "\t<AlarmLinkageParamList>\n"
     "\t\t<AlarmLinkageParam ActionType=\"0\" ActionID=\"0\" />\n"
     "\t</AlarmLinkageParamList>\n"
     "\t<PTZActionParamList>\n"
     "\t\t<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\" "
     "PTZActionID=\"3\" PTZChannelID=\"0\" />\n"
     "\t</PTZActionParamList>\n"
     "</NetworkAlarmEvent>\n",
     "", ""},
    {"AlarmSourceIDXml", 5069, "AlarmSourceID", "AlarmSourceID", VM_SAMPLE(AlarmSourceID, r.setId(3 + v)),
     "<AlarmSourceID Id=\"3\" />\n", "", ""},
    {"AlarmActionIDXml", 5070, "AlarmActionID", "AlarmActionID", VM_SAMPLE(AlarmActionID, r.setId(3 + v)),
     "<AlarmActionID Id=\"3\" />\n", "", ""},
    {"NetworkAlarmSourceParamXml", 5094, "NetworkAlarmSourceParam", "NetworkAlarmSourceParam",
     VM_SAMPLE(NetworkAlarmSourceParam, r.setSourceType(3 + v); r.setSourceID(4); r.setSourceName("t2");
               r.setEnableFlag(v % 2 == 1); r.setAlarmInterval(8)),
     "<NetworkAlarmSourceParam SourceType=\"3\" SourceID=\"4\" SourceName=\"t2\" EnableFlag=\"false\" "
     "AlarmInterval=\"8\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "</NetworkAlarmSourceParam>\n",
     "", ""},
    {"ChannelIOAlarmEventXml", 5101, "ChannelIOAlarmEvent", "ChannelIOAlarmEvent",
     VM_SAMPLE(ChannelIOAlarmEvent, r.setChannelID(3 + v); r.getIOAlarmEventList().resize(1)),
     "<ChannelIOAlarmEvent ChannelID=\"3\">\n"
     "\t<IOAlarmEventList>\n"
     "\t\t<IOAlarmEvent>\n"
     "\t\t\t<IOAlarmInSourceParam SourceType=\"1\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
     "AlarmInterval=\"0\" ValidLevel=\"0\">\n"
     "\t\t\t\t<AlarmTime>\n"
     "\t\t\t\t\t<ScheduleTimeList />\n"
     "\t\t\t\t</AlarmTime>\n"
     "\t\t\t</IOAlarmInSourceParam>\n"
     "\t\t\t<AlarmLinkageParamList />\n"
     "\t\t\t<PTZActionParamList />\n"
     "\t\t\t<AlarmOutActionList />\n"
     "\t\t\t<RecordActionParamList />\n"
     "\t\t</IOAlarmEvent>\n"
     "\t</IOAlarmEventList>\n"
     "</ChannelIOAlarmEvent>\n",
     "", "ChannelID", "", "", "", "ChannelID="},
};
} // namespace

// Gives other source files access to the table, which has internal linkage here. Callers get a
// reference to one shared, read-only vector, so they all see the same rows in table order and must
// copy a row to change it.
const std::vector<catalogue_suite::CatalogueRow> &alarmCatalogueRows()
{
    // Built from the whole array on the first call and reused afterwards. The language makes this
    // initialisation run once even if several threads call at the same time. Taking the bounds
    // from std::begin and std::end means a row added to the table is picked up without a count to
    // maintain.
    static const std::vector<catalogue_suite::CatalogueRow> rows(std::begin(kRows), std::end(kRows));
    // Returning a reference is valid because the vector is static and outlives the call.
    return rows;
}
