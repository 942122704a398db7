// The catalogue of the alarm, schedule, action, query, record file, snapshot, detection and
// event mappers: every row runs the generic suite of CatalogueSuite.h.

#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "sdk/xml/CatalogueSuite.h"
#include "xml/PIRAlarmEventXml.h"

namespace {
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
    {"AlarmOutActionXml", 15, "AlarmOutAction", "AlarmOutAction",
     VM_SAMPLE(AlarmOutAction, r.setActionType(3 + v); r.setActionID(4); r.setActionName("t2");
               r.setDeviceId("t3"); r.setAlarmOutId(7); r.setAlarmOutFlag(8); r.setEventTypeId(9);
               r.setAlarmTime(10)),
     "<AlarmOutAction ActionType=\"3\" ActionID=\"4\" ActionName=\"t2\" DeviceId=\"t3\" AlarmOutId=\"7\" "
     "AlarmOutFlag=\"8\" EventTypeId=\"9\" AlarmTime=\"10\" />\n",
     "", ""},
    {"AlarmOverlayActionXml", 19, "AlarmOverlayAction", "AlarmOverlayAction",
     VM_SAMPLE(AlarmOverlayAction, r.setEventTypeId(3 + v); r.setDeviceId("t1"); r.setChannelId(5)),
     "<AlarmOverlayAction EventTypeId=\"3\" DeviceId=\"t1\" ChannelId=\"5\">\n"
     "\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "</AlarmOverlayAction>\n",
     "", ""},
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
    {"DetectionAreaXml", 95, "DetectionArea", "DetectionArea",
     VM_SAMPLE(DetectionArea, r.setTopX(3 + v); r.setTopY(4); r.setWidth(5); r.setHigh(6)),
     "<DetectionArea TopX=\"3\" TopY=\"4\" Width=\"5\" High=\"6\" />\n", "", ""},
    {"DetectionAreaV2Xml", 96, "DetectionAreaV2", "DetectionAreaV2",
     VM_SAMPLE(DetectionAreaV2, r.setWidthCellNumber(22 + v); r.setHighCellNumber(18);
               r.setData(reinterpret_cast<const uint8_t *>("\x01\x02\xfe\xff"), 4)),
     "<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"4\" Data=\"AQL+/w==\" />\n",
     "", "", "WidthCellNumber HighCellNumber Data"},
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
    {"ScheduleTimeXml", 414, "ScheduleTime", "ScheduleTime",
     VM_SAMPLE(ScheduleTime, r.setWeekDay(3 + v); r.setStartTime(4); r.setEndTime(5)),
     "<ScheduleTime WeekDay=\"3\" StartTime=\"4\" EndTime=\"5\" />\n", "", ""},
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
};
} // namespace

VM_CATALOGUE_SUITE(Alarm, kRows, kAlarmXmlGroup)
VM_NESTED_CATALOGUE_SUITE(AlarmNested, kNestedRows)
