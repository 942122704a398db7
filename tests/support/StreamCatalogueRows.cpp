// The catalogue rows of the stream, OSD and ROI, video and audio ability and PTZ ability mappers: one list for
// their catalogue test (tests/sdk/xml/StreamCatalogueTest.cpp) and the simulator round trip.

#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "xml/PTZAbilityItemXml.h"
#include "xml/UserVideoAbilityXml.h"
#include "xml/VideoEncoderAbilityXml.h"
#include "support/CatalogueRows.h"

#include <string>

namespace {
using namespace catalogue_suite;

// Each row pairs a filled record with the exact text expected for it. That text is what the sample
// gives with v at 0: 11 + v prints as "11", and "t1" + std::to_string(v) as "t10". Any other v
// changes the fields that use it, so the text no longer fits. Field values mostly differ within a
// row, so two swapped fields show up. 60012 needs all 16 unsigned bits, and uint8_t(202) must
// print as a number, not a character. Children left unset still print with their defaults, so a
// changed default in a nested record alters the rows of its parents too.
const CatalogueRow kRows[] = {
    {"AlarmTypeXml", 27, "AlarmType", "AlarmType",
     VM_SAMPLE(AlarmType, r.setAlarmTypeId(11 + v); r.setAlarmTypeName("t2")),
     "<AlarmType AlarmTypeId=\"11\" AlarmTypeName=\"t2\" />\n", "", ""},
    {"BackupTaskXml", 47, "BackupTask", "BackupTask",
     VM_SAMPLE(BackupTask, r.setTaskId(11 + v); r.setBackupDiskId(12); r.setCreateTime(13); r.setType(14);
               r.setDiskType(15); r.setSubDirType(16); r.setFileSize(17); r.setUserName("t8");
               r.setPassWord("t9"); r.setDeviceId("t10"); r.setDeviceIp("t11");
               r.setDevicePort(uint16_t(60012)); r.setCameraId(23); r.setCommonFile(true);
               r.setBackupUserName("t16"); r.setFinish(true); r.setBackupFileType(28); r.setBackupPath("t19");
               r.setBackupPathMode(30)),
     "<BackupTask TaskId=\"11\" BackupDiskId=\"12\" CreateTime=\"13\" Type=\"14\" DiskType=\"15\" "
     "SubDirType=\"16\" FileSize=\"17\" UserName=\"t8\" PassWord=\"t9\" DeviceId=\"t10\" DeviceIp=\"t11\" "
     "DevicePort=\"60012\" CameraId=\"23\" CommonFile=\"true\" BackupUserName=\"t16\" Finish=\"true\" "
     "BackupFileType=\"28\" BackupPath=\"t19\" BackupPathMode=\"30\">\n"
     "\t<RecordBackupCondition DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\">\n"
     "\t\t<BackupTimeSegmentList />\n"
     "\t</RecordBackupCondition>\n"
     "</BackupTask>\n",
     "", ""},
    {"BitrateTypeXml", 48, "BitrateType", "BitrateType",
     VM_SAMPLE(BitrateType, r.setBitrateTypeId(11 + v); r.setBitrateTypeName("t2")),
     "<BitrateType BitrateTypeId=\"11\" BitrateTypeName=\"t2\" />\n", "", ""},
    {"BlindAbilityXml", 49, "BlindAbility", "BlindAbility",
     VM_SAMPLE(BlindAbility, r.setBlindStreamID(11 + v); r.setMaxBlindAreaNum(12); r.setBlindAreaRate(13);
               r.setBlindDeviceType(14); r.getBlindTypeAbilityList().resize(1)),
     "<BlindAbility BlindStreamID=\"11\" MaxBlindAreaNum=\"12\" BlindAreaRate=\"13\" "
     "BlindDeviceType=\"14\">\n"
     "\t<BlindTypeAbilityList>\n"
     "\t\t<BlindTypeAbility BlindType=\"-1\">\n"
     "\t\t\t<RGBColorList />\n"
     "\t\t</BlindTypeAbility>\n"
     "\t</BlindTypeAbilityList>\n"
     "</BlindAbility>\n",
     "", "", "", "", "BlindStreamID=1"},
    {"BlindAbilityConfigureXml", 50, "BlindAbilityConfigure", "BlindAbilityConfigure",
     VM_SAMPLE(BlindAbilityConfigure, r.setMaxBlindAreaNum(11 + v); r.setBlindWidth(12); r.setBlindHeight(13);
               r.setBlindType(14)),
     "<BlindAbilityConfigure MaxBlindAreaNum=\"11\" BlindWidth=\"12\" BlindHeight=\"13\" BlindType=\"14\" "
     "/>\n",
     "", ""},
    {"BlindAreaInfoXml", 52, "BlindAreaInfoV2", "BlindAreaInfo", VM_SAMPLE(BlindAreaInfo, ),
     "<BlindAreaInfoV2>\n"
     "\t<BlindAreaParam ChannelId=\"0\" AreaId=\"0\" EnableFlag=\"false\" AreaName=\"\" MirrorValue=\"0\" "
     "Type=\"1\">\n"
     "\t\t<Color Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" />\n"
     "\t\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "\t</BlindAreaParam>\n"
     "\t<PTZPointParam PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" DayFocusValue=\"0\" "
     "NightFocusValue=\"0\" PTZID=\"0\" />\n"
     "</BlindAreaInfoV2>\n",
     "", ""},
    {"BlindAreaParamXml", 53, "BlindAreaParam", "BlindAreaParam",
     VM_SAMPLE(BlindAreaParam, r.setChannelId(11 + v); r.setAreaId(12); r.setEnableFlag(true);
               r.setAreaName("t6"); r.setMirrorValue(17); r.setType(18)),
     "<BlindAreaParam ChannelId=\"11\" AreaId=\"12\" EnableFlag=\"true\" AreaName=\"t6\" MirrorValue=\"17\" "
     "Type=\"18\">\n"
     "\t<Color Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" />\n"
     "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "</BlindAreaParam>\n",
     "", ""},
    {"BonjourServiceParamXml", 55, "BonjourServiceParam", "BonjourServiceParam",
     VM_SAMPLE(BonjourServiceParam, r.setBonjourEnableFlag(true)),
     "<BonjourServiceParam BonjourEnableFlag=\"true\" />\n", "", ""},
    {"BroadcastParamXml", 56, "BroadcastParam", "BroadcastParam",
     VM_SAMPLE(BroadcastParam, r.setBroadcastEnableFlag(true); r.setBroadcastPort(uint16_t(60002 + v));
               r.setBroadcastInterval(13); r.setReserveValue1(14); r.setReserveValue2(15);
               r.setReserveValue3(16)),
     "<BroadcastParam BroadcastEnableFlag=\"true\" BroadcastPort=\"60002\" BroadcastInterval=\"13\" "
     "ReserveValue1=\"14\" ReserveValue2=\"15\" ReserveValue3=\"16\" />\n",
     "", ""},
    {"CameraDeviceXml", 59, "CameraDevice", "CameraDevice",
     VM_SAMPLE(CameraDevice, r.setChannelId(11 + v); r.setCameraName("t2"); r.setCameraModel("t3")),
     "<CameraDevice ChannelId=\"11\" CameraName=\"t2\" CameraModel=\"t3\" />\n", "", ""},
    {"CameraGroupXml", 61, "CameraGroup", "CameraGroup",
     VM_SAMPLE(CameraGroup, r.setGroupId(11 + v); r.setGroupName("t2"); r.setSupGroupId(13);
               r.setGroupLevel(14)),
     "<CameraGroup GroupId=\"11\" GroupName=\"t2\" SupGroupId=\"13\" GroupLevel=\"14\" />\n", "", ""},
    {"CameraGroupRelationXml", 62, "CameraGroupRelation", "CameraGroupRelation",
     VM_SAMPLE(CameraGroupRelation, r.setDeviceId("t1" + std::to_string(v)); r.setCameraId(12);
               r.setSupGroupId(13)),
     "<CameraGroupRelation DeviceId=\"t10\" CameraId=\"12\" SupGroupId=\"13\" />\n", "", ""},
    {"CameraInfoXml", 63, "CameraInfo", "CameraInfo",
     VM_SAMPLE(CameraInfo, r.setDeviceId("t1" + std::to_string(v)); r.setCameraId(12)),
     "<CameraInfo DeviceId=\"t10\" CameraId=\"12\" />\n", "", ""},
    {"CameraMaskEventXml", 64, "CameraMaskEvent", "CameraMaskEvent",
     VM_SAMPLE(CameraMaskEvent, r.setDetectType(11 + v); r.setEventId(12); r.setPolicyId(13);
               r.setDeviceId("t4"); r.setCameraId(15); r.getAlarmOutAction().resize(1);
               r.getAlarmRecordAction().resize(1); r.getAlarmPTZAction().resize(1);
               r.getAlarmOverlayAction().resize(1)),
     "<CameraMaskEvent DetectType=\"11\" EventId=\"12\" PolicyId=\"13\" DeviceId=\"t4\" CameraId=\"15\">\n"
     "\t<AlarmOutAction>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutAction>\n"
     "\t<AlarmRecordAction>\n"
     "\t\t<AlarmRecordAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" CameraId=\"0\" "
     "PreRecordTime=\"0\" RecordTime=\"0\" EventTypeId=\"0\" EnableRecordAudio=\"false\" />\n"
     "\t</AlarmRecordAction>\n"
     "\t<AlarmPTZAction>\n"
     "\t\t<AlarmPTZAction EventTypeId=\"0\" DeviceId=\"\" CameraId=\"0\" ComId=\"0\" PtzId=\"0\" "
     "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\" Reserve=\"0\" />\n"
     "\t</AlarmPTZAction>\n"
     "\t<AlarmOverlayAction>\n"
     "\t\t<AlarmOverlayAction EventTypeId=\"0\" DeviceId=\"\" ChannelId=\"0\">\n"
     "\t\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "\t\t</AlarmOverlayAction>\n"
     "\t</AlarmOverlayAction>\n"
     "</CameraMaskEvent>\n",
     "", ""},
    {"CanvasProperXml", 65, "CanvasProper", "CanvasProper",
     VM_SAMPLE(CanvasProper, r.setFrontWidth(12 + v); r.setFrontHeight(13); r.setAlignMode(14);
               r.setAreaID(15); r.getOSDInfoList().resize(1)),
     "<CanvasProper FrontWidth=\"12\" FrontHeight=\"13\" AlignMode=\"14\" AreaID=\"15\">\n"
     "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "\t<OSDInfoList>\n"
     "\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "\t</OSDInfoList>\n"
     "</CanvasProper>\n",
     "FrontWidth FrontHeight AlignMode AreaID", ""},
    {"ChannelInfoXml", 67, "ChannelInfo", "ChannelInfo",
     VM_SAMPLE(ChannelInfo, r.setLocalChannelID(11 + v); r.setState(12); r.setChannelName("t3");
               r.setDeviceID("t4"); r.setDeviceType(15)),
     "<ChannelInfo LocalChannelID=\"11\" State=\"12\" ChannelName=\"t3\" DeviceID=\"t4\" DeviceType=\"15\" "
     "/>\n",
     "", ""},
    {"CommunicationSecurityParamXml", 82, "CommunicationSecurityParam", "CommunicationSecurityParam",
     VM_SAMPLE(CommunicationSecurityParam, r.setWebMode(11 + v); r.setCommunicationEncryptFlag(true)),
     "<CommunicationSecurityParam WebMode=\"11\" CommunicationEncryptFlag=\"true\" />\n", "", ""},
    {"DeviceOSDInfoXml", 109, "DeviceOSDInfo", "DeviceOSDInfo",
     VM_SAMPLE(DeviceOSDInfo, r.setPositionOSDType(11 + v); r.getVideoOSDInfoList().resize(1)),
     "<DeviceOSDInfo PositionOSDType=\"11\">\n"
     "\t<OSDPrintTime OSDType=\"0\" Time=\"0\" />\n"
     "\t<VideoOSDInfoList>\n"
     "\t\t<VideoOSDInfo CameraId=\"0\">\n"
     "\t\t\t<OSDInfoList />\n"
     "\t\t</VideoOSDInfo>\n"
     "\t</VideoOSDInfoList>\n"
     "</DeviceOSDInfo>\n",
     "", ""},
    {"DeviceProductInfoXml", 112, "DeviceProductInfo", "DeviceProductInfo",
     VM_SAMPLE(DeviceProductInfo, r.setDeviceIp("t1" + std::to_string(v)); r.setDeviceBarCode("t2")),
     "<DeviceProductInfo DeviceIp=\"t10\" DeviceBarCode=\"t2\" />\n", "", ""},
    {"DeviceRecordStatReportXml", 113, "DeviceRecordStatReport", "DeviceRecordStatReport",
     VM_SAMPLE(DeviceRecordStatReport, r.setDeviceId("t1" + std::to_string(v)); r.setCameraId(12);
               r.setAvgDataSpeed(13); r.setEnoughSpace(true); r.setCycleWrite(true); r.setRecordLeftDays(16);
               r.setDeviceGroupId(17); r.setRecordSaveDays(18); r.setRecordDataList({"b", "a", "ab"});
               r.setUpdateTime(20)),
     "<DeviceRecordStatReport DeviceId=\"t10\" CameraId=\"12\" AvgDataSpeed=\"13\" EnoughSpace=\"true\" "
     "CycleWrite=\"true\" RecordLeftDays=\"16\" DeviceGroupId=\"17\" RecordSaveDays=\"18\" "
     "UpdateTime=\"20\">\n"
     "\t<RecordDataList>\n"
     "\t\t<RecordData RecordData=\"a\" />\n"
     "\t\t<RecordData RecordData=\"ab\" />\n"
     "\t\t<RecordData RecordData=\"b\" />\n"
     "\t</RecordDataList>\n"
     "</DeviceRecordStatReport>\n",
     "", ""},
    {"DeviceResetCommandInfoXml", 114, "DeviceResetCommandInfo", "DeviceResetCommandInfo",
     VM_SAMPLE(DeviceResetCommandInfo, r.setHoldTypeList({4, 5})),
     "<DeviceResetCommandInfo>\n"
     "\t<HoldTypeList>\n"
     "\t\t<HoldType HoldType=\"4\" />\n"
     "\t\t<HoldType HoldType=\"5\" />\n"
     "\t</HoldTypeList>\n"
     "</DeviceResetCommandInfo>\n",
     "", ""},
    {"DeviceROIInfoParamXml", 115, "DeviceROIInfoParam", "DeviceROIInfoParam",
     VM_SAMPLE(DeviceROIInfoParam, r.getROIInfoParamList().resize(1)),
     "<DeviceROIInfoParam>\n"
     "\t<CameraInfo DeviceId=\"\" CameraId=\"0\" />\n"
     "\t<ROIInfoParamList>\n"
     "\t\t<ROIInfoParam Name=\"\" StreamID=\"0\" IndexID=\"0\" EnableFlag=\"false\" ROILevel=\"0\">\n"
     "\t\t\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "\t\t</ROIInfoParam>\n"
     "\t</ROIInfoParamList>\n"
     "</DeviceROIInfoParam>\n",
     "", ""},
    {"DeviceSearchParamXml", 116, "DeviceSearchParam", "DeviceSearchParam",
     VM_SAMPLE(DeviceSearchParam, r.setDeviceIPBegin("t1" + std::to_string(v)); r.setDeviceIPEnd("t2");
               r.setSearchDevicePort(13)),
     "<DeviceSearchParam DeviceIPBegin=\"t10\" DeviceIPEnd=\"t2\" SearchDevicePort=\"13\" />\n", "", ""},
    {"DeviceSecurityParamXml", 117, "DeviceSecurityParam", "DeviceSecurityParam",
     VM_SAMPLE(DeviceSecurityParam, ),
     "<DeviceSecurityParam>\n"
     "\t<CommunicationSecurityParam WebMode=\"0\" CommunicationEncryptFlag=\"false\" />\n"
     "</DeviceSecurityParam>\n",
     "", ""},
    {"DeviceServiceParamXml", 118, "DeviceServiceParam", "DeviceServiceParam",
     VM_SAMPLE(DeviceServiceParam, r.setAlarmCenterStartFlag(true)),
     "<DeviceServiceParam AlarmCenterStartFlag=\"true\" />\n", "", ""},
    {"DeviceTypeXml", 120, "DeviceType", "DeviceType",
     VM_SAMPLE(DeviceType, r.setDeviceTypeId(11 + v); r.setDeviceTypeName("t2")),
     "<DeviceType DeviceTypeId=\"11\" DeviceTypeName=\"t2\" />\n", "", ""},
    {"DeviceVideoEncodeQualityXml", 121, "DeviceVideoEncodeQuality", "DeviceVideoEncodeQuality",
     VM_SAMPLE(DeviceVideoEncodeQuality, r.setCameraID(11 + v); r.getVideoEncodeQualityList().resize(1)),
     "<DeviceVideoEncodeQuality CameraID=\"11\">\n"
     "\t<VideoEncodeQualityList>\n"
     "\t\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"0\" BitRateType=\"0\" "
     "BitRate=\"0\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"
     "\t</VideoEncodeQualityList>\n"
     "</DeviceVideoEncodeQuality>\n",
     "", ""},
    {"MotionDetectionAbilityXml", 188, "MotionDetectionAbility", "MotionDetectionAbility",
     VM_SAMPLE(MotionDetectionAbility, r.setMotionDetectionStreamID(11 + v); r.setMaxSensitivity(12);
               r.setMinSensitivity(13); r.setDefaultSensitivity(14); r.setDefaultWidthCellNumber(15);
               r.setDefaultHighCellNumber(16); r.setMaxWidthCellNumber(17); r.setMinWidthCellNumber(18);
               r.setMaxHighCellNumber(19); r.setMinHighCellNumber(20)),
     "<MotionDetectionAbility MotionDetectionStreamID=\"11\" MaxSensitivity=\"12\" MinSensitivity=\"13\" "
     "DefaultSensitivity=\"14\" DefaultWidthCellNumber=\"15\" DefaultHighCellNumber=\"16\" "
     "MaxWidthCellNumber=\"17\" MinWidthCellNumber=\"18\" MaxHighCellNumber=\"19\" MinHighCellNumber=\"20\" "
     "/>\n",
     "", "", "", "", "MotionDetectionStreamID=1"},
    {"OSDAbilityXml", 211, "OSDAbility", "OSDAbility",
     VM_SAMPLE(OSDAbility, r.setOSDMaxNum(11 + v); r.setCanvasMaxNum(12); r.setOSDMaxWidth(13);
               r.setOSDMaxHeight(14)),
     "<OSDAbility OSDMaxNum=\"11\" CanvasMaxNum=\"12\" OSDMaxWidth=\"13\" OSDMaxHeight=\"14\">\n"
     "\t<OSDFontAbility>\n"
     "\t\t<VideoOSDFontTypeList />\n"
     "\t\t<VideoOSDFontColorList />\n"
     "\t\t<VideoOSDFontAlphaList />\n"
     "\t\t<VideoOSDFontInverseColorList />\n"
     "\t\t<FontSizeAbilityList />\n"
     "\t\t<OSDTypeList />\n"
     "\t</OSDFontAbility>\n"
     "\t<OSDFormatAbility>\n"
     "\t\t<OSDFormatTypeList />\n"
     "\t</OSDFormatAbility>\n"
     "</OSDAbility>\n",
     "", ""},
    {"OSDFontAbilityXml", 212, "OSDFontAbility", "OSDFontAbility",
     VM_SAMPLE(OSDFontAbility, r.getVideoOSDFontTypeList().resize(1); r.getVideoOSDFontColorList().resize(1);
               r.setVideoOSDFontAlphaList({4, 5}); r.getVideoOSDFontInverseColorList().resize(1);
               r.setFontSizeAbilityList({"a", "b"}); r.getOSDTypeList().resize(1)),
     "<OSDFontAbility>\n"
     "\t<VideoOSDFontTypeList>\n"
     "\t\t<VideoOSDFontType FontID=\"0\" Description=\"\" />\n"
     "\t</VideoOSDFontTypeList>\n"
     "\t<VideoOSDFontColorList>\n"
     "\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t</VideoOSDFontColorList>\n"
     "\t<VideoOSDFontAlphaList>\n"
     "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"4\" />\n"
     "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"5\" />\n"
     "\t</VideoOSDFontAlphaList>\n"
     "\t<VideoOSDFontInverseColorList>\n"
     "\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t</VideoOSDFontInverseColorList>\n"
     "\t<FontSizeAbilityList>\n"
     "\t\t<FontSizeAbility FontSizeAbility=\"a\" />\n"
     "\t\t<FontSizeAbility FontSizeAbility=\"b\" />\n"
     "\t</FontSizeAbilityList>\n"
     "\t<OSDTypeList>\n"
     "\t\t<OSDType ID=\"0\" Name=\"\" />\n"
     "\t</OSDTypeList>\n"
     "</OSDFontAbility>\n",
     "", ""},
    {"OSDFormatAbilityXml", 213, "OSDFormatAbility", "OSDFormatAbility",
     VM_SAMPLE(OSDFormatAbility, r.getOSDFormatTypeList().resize(1)),
     "<OSDFormatAbility>\n"
     "\t<OSDFormatTypeList>\n"
     "\t\t<OSDTimeFormatType FormatId=\"0\" Description=\"\" />\n"
     "\t</OSDFormatTypeList>\n"
     "</OSDFormatAbility>\n",
     "", ""},
    {"OSDGlobalParamXml", 214, "OSDGlobalParam", "OSDGlobalParam",
     VM_SAMPLE(OSDGlobalParam, r.setTimeFormatID(11 + v); r.setOSDFontAlpha(14); r.setInverseFlag(true);
               r.setChannelId(16)),
     "<OSDGlobalParam TimeFormatID=\"11\" OSDFontAlpha=\"14\" InverseFlag=\"true\" ChannelId=\"16\">\n"
     "\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "</OSDGlobalParam>\n",
     "", ""},
    {"OSDPrintTimeXml", 218, "OSDPrintTime", "OSDPrintTime",
     VM_SAMPLE(OSDPrintTime, r.setOSDType(11 + v); r.setTime(12)),
     "<OSDPrintTime OSDType=\"11\" Time=\"12\" />\n", "", ""},
    {"OSDTimeFormatTypeXml", 219, "OSDTimeFormatType", "OSDTimeFormatType",
     VM_SAMPLE(OSDTimeFormatType, r.setFormatId(11 + v); r.setDescription("t2")),
     "<OSDTimeFormatType FormatId=\"11\" Description=\"t2\" />\n", "", ""},
    {"PTCheckParamXml", 236, "PTCheckParam", "PTCheckParam", VM_SAMPLE(PTCheckParam, r.setMaxRetryTimes(3 + v)),
     "<PTCheckParam MaxRetryTimes=\"3\" />\n", "", ""},
    {"PTZAbilityXml", 237, "PTZAbility", "PTZAbility",
     VM_SAMPLE(PTZAbility, r.setInternalPTZFlag(true); r.setThreeDimensionalPositioningFlag(true);
               r.getPTZProtocolList().resize(1); r.setMaxPresetCount(14 + v); r.setMaxScanCount(15);
               r.setMaxAutoStudyCount(16); r.setMaxTourCount(17); r.setBrushFlag(true); r.setLightFlag(true);
               r.setInfraredFlag(true)),
     "<PTZAbility InternalPTZFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" MaxPresetCount=\"14\" "
     "MaxScanCount=\"15\" MaxAutoStudyCount=\"16\" MaxTourCount=\"17\" BrushFlag=\"true\" LightFlag=\"true\" "
     "InfraredFlag=\"true\">\n"
     "\t<PTZProtocolList>\n"
     "\t\t<PTZProtocol ProtocolId=\"0\" ProtocolName=\"\" />\n"
     "\t</PTZProtocolList>\n"
     "</PTZAbility>\n",
     "", ""},
    {"PTZAbilityParamXml", 238, "PTZAbilityParam", "PTZAbilityParam",
     VM_SAMPLE(PTZAbilityParam, r.getPTZOSDParamList().resize(1); r.setVerticalMaxPositionNum(26 + v);
               r.getPTZProtocolList().resize(1)),
     "<PTZAbilityParam VerticalMaxPositionNum=\"26\">\n"
     "\t<MaxOpticalMagnificationParam MaxOpticalMagnification=\"0\" MaxRealOpticalMagnification=\"0\" />\n"
     "\t<PTZOSDParamList>\n"
     "\t\t<PTZOSDParam OSDType=\"0\" ShowTime=\"0\" X=\"0\" Y=\"0\" />\n"
     "\t</PTZOSDParamList>\n"
     "\t<PTZSpeedParam PanStepPeriod=\"0\" TiltStepPeriod=\"0\" PanGotoMaxSpeed=\"0\" TiltGotoMaxSpeed=\"0\" "
     "MinSpeed=\"0\" MaxSpeed=\"0\" Enable=\"false\">\n"
     "\t\t<SpeedList />\n"
     "\t</PTZSpeedParam>\n"
     "\t<TraceAbilityParam TraceMaxSecond=\"0\" TraceMaxCmdNum=\"0\" TraceBeginID=\"0\" TraceEndID=\"0\" "
     "Enable=\"false\" />\n"
     "\t<TourAbilityParam TourMaxPresetNum=\"0\" TourBeginID=\"0\" TourEndID=\"0\" Enable=\"false\" />\n"
     "\t<ScanAbilityParam MaxScanNum=\"0\" ScanBeginID=\"0\" ScanEndID=\"0\" Enable=\"false\" />\n"
     "\t<PTSpeedTable SpeedType=\"0\">\n"
     "\t\t<MagnifyPTSpeedParamList />\n"
     "\t</PTSpeedTable>\n"
     "\t<TiltAngleDisplayParam MotorTiltMinAngle=\"0\" MotorTiltMaxAngle=\"0\" DisplayTiltMinAngle=\"0\" "
     "DisplayTiltMaxAngle=\"0\" />\n"
     "\t<VerticalMaxPositionParam VerticalMaxPositionMost=\"0\" VerticalMaxPositionMore=\"0\" />\n"
     "\t<PresetPosAbilityParam IDRangeFrom=\"0\" IDRangeTo=\"0\" MaxPresetNum=\"0\" Enable=\"false\" />\n"
     "\t<GuardPosAbilityParam Enable=\"false\" />\n"
     "\t<InfraredLampAbilityParam Enable=\"false\" />\n"
     "\t<DueNorthAbilityParam Enable=\"false\" />\n"
     "\t<TimerAbilityParam Enable=\"false\" />\n"
     "\t<ThreeDimensionalPositionAbilityParam Enable=\"false\" />\n"
     "\t<PTZProtocolList>\n"
     "\t\t<PTZProtocol ProtocolId=\"0\" ProtocolName=\"\" />\n"
     "\t</PTZProtocolList>\n"
     "\t<BrushParam Enable=\"false\" />\n"
     "\t<LightParam Enable=\"false\" />\n"
     "</PTZAbilityParam>\n",
     "", ""},
    {"PTZProtocolXml", 250, "PTZProtocol", "PTZProtocol",
     VM_SAMPLE(PTZProtocol, r.setProtocolId(11 + v); r.setProtocolName("t2")),
     "<PTZProtocol ProtocolId=\"11\" ProtocolName=\"t2\" />\n", "", ""},
    {"PTZKeyboardParamXml", 241, "PTZKeyboardParam", "PTZKeyboardParam",
     VM_SAMPLE(PTZKeyboardParam, r.setEnableFlag(true); r.getExternInterface().setInterfaceType(2 + v);
               r.getExternInterface().getRS485Device().setComId(3); r.getExternInterface().getRS485Device().setComName("COM3")),
     "<PTZKeyboardParam EnableFlag=\"true\">\n"
     "\t<ExternInterface InterfaceType=\"2\">\n"
     "\t\t<RS485Device ComId=\"3\" ComName=\"COM3\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
     "FlowControl=\"0\" />\n"
     "\t</ExternInterface>\n"
     "</PTZKeyboardParam>\n",
     "", ""},
    {"PTZParamXml", 245, "PTZParam", "PTZParam",
     VM_SAMPLE(PTZParam, r.setPTZEnableFlag(true); r.setChannelId(12 + v); r.setPTZDeviceId(13);
               r.setPTZProtocol(14); r.setComId(15); r.setBaudRate(16); r.setDataBits(17); r.setStopBits(18);
               r.setParity(19)),
     "<PTZParam PTZEnableFlag=\"true\" ChannelId=\"12\" PTZDeviceId=\"13\" PTZProtocol=\"14\" ComId=\"15\" "
     "BaudRate=\"16\" DataBits=\"17\" StopBits=\"18\" Parity=\"19\" />\n",
     "", ""},
    // The list child comes before the two attributes in the table; attributes print first.
    {"PTZParamExXml", 246, "PTZParamEx", "PTZParamEx",
     VM_SAMPLE(PTZParamEx, r.getPTZParamList().resize(2); r.getPTZParamList()[0].setChannelId(1);
               r.getPTZParamList()[1].setChannelId(2); r.setInternalPTZId(7 + v); r.setPTZType(3)),
     "<PTZParamEx InternalPTZId=\"7\" PTZType=\"3\">\n"
     "\t<PTZParamList>\n"
     "\t\t<PTZParam PTZEnableFlag=\"false\" ChannelId=\"1\" PTZDeviceId=\"0\" PTZProtocol=\"0\" ComId=\"0\" "
     "BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"
     "\t\t<PTZParam PTZEnableFlag=\"false\" ChannelId=\"2\" PTZDeviceId=\"0\" PTZProtocol=\"0\" ComId=\"0\" "
     "BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"
     "\t</PTZParamList>\n"
     "</PTZParamEx>\n",
     "", ""},
    {"PTZSpeedParamXml", 254, "PTZSpeedParam", "PTZSpeedParam",
     VM_SAMPLE(PTZSpeedParam, r.setPanStepPeriod(11 + v); r.setTiltStepPeriod(12); r.getSpeedList().resize(1);
               r.setPanGotoMaxSpeed(14); r.setTiltGotoMaxSpeed(15); r.setMinSpeed(16); r.setMaxSpeed(17);
               r.setEnable(true)),
     "<PTZSpeedParam PanStepPeriod=\"11\" TiltStepPeriod=\"12\" PanGotoMaxSpeed=\"14\" "
     "TiltGotoMaxSpeed=\"15\" MinSpeed=\"16\" MaxSpeed=\"17\" Enable=\"true\">\n"
     "\t<SpeedList>\n"
     "\t\t<PTZStageToSpeedParam Stage=\"0\" PanSpeed=\"0\" TiltSpeed=\"0\" />\n"
     "\t</SpeedList>\n"
     "</PTZSpeedParam>\n",
     "", ""},
    {"PTZStageToSpeedParamXml", 255, "PTZStageToSpeedParam", "PTZStageToSpeedParam",
     VM_SAMPLE(PTZStageToSpeedParam, r.setStage(11 + v); r.setPanSpeed(12); r.setTiltSpeed(13)),
     "<PTZStageToSpeedParam Stage=\"11\" PanSpeed=\"12\" TiltSpeed=\"13\" />\n", "", ""},
    {"PTZTimerXml", 256, "PTZTimer", "PTZTimer",
     VM_SAMPLE(PTZTimer, r.setEnableFlag(true); r.setChannelId(12 + v); r.setTimerMode(13);
               r.getTimerDate().setYear(2024); r.getTimerDate().setMonth(1); r.getTimerDate().setDay(2);
               r.getTimeSegmentList().resize(1); r.getTimeSegmentList()[0].setBeginTime(60);
               r.getTimeSegmentList()[0].setEndTime(120); r.getTimeSegmentList()[0].setPTZOperation("tour 1")),
     "<PTZTimer EnableFlag=\"true\" ChannelId=\"12\" TimerMode=\"13\">\n" //
     VM_DATE_TEXT("\t", "TimerDate", "2")                                   //
     "\t<TimeSegmentList>\n"
     "\t\t<PTZTimerTimeSegment BeginTime=\"60\" EndTime=\"120\" PTZOperation=\"tour 1\" />\n"
     "\t</TimeSegmentList>\n"
     "</PTZTimer>\n",
     "", ""},
    {"PTZTimerTimeSegmentXml", 257, "PTZTimerTimeSegment", "PTZTimerTimeSegment",
     VM_SAMPLE(PTZTimerTimeSegment, r.setBeginTime(11 + v); r.setEndTime(12); r.setPTZOperation("t3")),
     "<PTZTimerTimeSegment BeginTime=\"11\" EndTime=\"12\" PTZOperation=\"t3\" />\n", "", ""},
    {"PTZTourNodeXml", 260, "PTZTourNode", "PTZTourNode",
     VM_SAMPLE(PTZTourNode, r.setChannelId(11 + v); r.setTourId(12); r.setPresetId(13); r.setWaitTime(14);
               r.setSpeed(15)),
     "<PTZTourNode ChannelId=\"11\" TourId=\"12\" PresetId=\"13\" WaitTime=\"14\" Speed=\"15\" />\n", "", ""},
    {"RemoteSnapshotParamXml", 289, "RemoteSnapshotParam", "RemoteSnapshotParam",
     VM_SAMPLE(RemoteSnapshotParam, r.setCameraID(11 + v); r.setQuality(12); r.setPhotoFormat(13)),
     "<RemoteSnapshotParam CameraID=\"11\" Quality=\"12\" PhotoFormat=\"13\" />\n", "", ""},
    {"ResolutionXml", 290, "Resolution", "Resolution",
     VM_SAMPLE(Resolution, r.setResolutionId(11 + v); r.setResolutionName("t2")),
     "<Resolution ResolutionId=\"11\" ResolutionName=\"t2\" />\n", "", ""},
    {"RGBColorXml", 292, "RGBColor", "RGBColor", VM_SAMPLE(RGBColor, r.setR(11 + v); r.setG(12); r.setB(13)),
     "<RGBColor R=\"11\" G=\"12\" B=\"13\" />\n", "", ""},
    {"ROIAbilityXml", 293, "ROIAbility", "ROIAbility",
     VM_SAMPLE(ROIAbility, r.setSupport(true); r.setMaxNum(12 + v); r.setMaxScale(13); r.setMaxLevel(14);
               r.getROILevelQPList().resize(1)),
     "<ROIAbility Support=\"true\" MaxNum=\"12\" MaxScale=\"13\" MaxLevel=\"14\">\n"
     "\t<ROILevelQPList>\n"
     "\t\t<ROILevelQP Level=\"0\" QP=\"0\" />\n"
     "\t</ROILevelQPList>\n"
     "</ROIAbility>\n",
     "", ""},
    {"ROIConfigureXml", 294, "ROIConfigure", "ROIConfigure",
     VM_SAMPLE(ROIConfigure, r.setStreamID(11 + v); r.getROIInfoParamList().resize(1)),
     "<ROIConfigure StreamID=\"11\">\n"
     "\t<ROIInfoParamList>\n"
     "\t\t<ROIInfoParam Name=\"\" StreamID=\"0\" IndexID=\"0\" EnableFlag=\"false\" ROILevel=\"0\">\n"
     "\t\t\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "\t\t</ROIInfoParam>\n"
     "\t</ROIInfoParamList>\n"
     "</ROIConfigure>\n",
     "", ""},
    {"ROIInfoParamXml", 295, "ROIInfoParam", "ROIInfoParam",
     VM_SAMPLE(ROIInfoParam, r.setName("t1" + std::to_string(v)); r.setStreamID(12); r.setIndexID(13);
               r.setEnableFlag(true); r.setROILevel(15)),
     "<ROIInfoParam Name=\"t10\" StreamID=\"12\" IndexID=\"13\" EnableFlag=\"true\" ROILevel=\"15\">\n"
     "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "</ROIInfoParam>\n",
     "", ""},
    {"ZQStringXml", 332, "ZQString", "ZQString", VM_SAMPLE(ZQString, r.setString("t1" + std::to_string(v))),
     "<ZQString String=\"t10\" />\n", "", ""},
    {"SourceResolutionXml", 333, "SourceResolution", "SourceResolution",
     VM_SAMPLE(SourceResolution, r.setCameraId(11 + v)),
     "<SourceResolution CameraId=\"11\">\n"
     "\t<VideoSystem VideoSystemId=\"0\" VideoSystemName=\"\">\n"
     "\t\t<VideoFrequencyList />\n"
     "\t</VideoSystem>\n"
     "\t<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
     "</SourceResolution>\n",
     "", ""},
    {"SourceResolutionAbilityXml", 334, "SourceResolutionAbility", "SourceResolutionAbility",
     VM_SAMPLE(SourceResolutionAbility, r.setResolutionId(11 + v); r.setSourceResolutionId(12);
               r.setMode(13)),
     "<SourceResolutionAbility ResolutionId=\"11\" SourceResolutionId=\"12\" Mode=\"13\" />\n", "", ""},
    {"SpacePolicyXml", 335, "SpacePolicy", "SpacePolicy",
     VM_SAMPLE(SpacePolicy, r.setCameraId(11 + v); r.setMaxDiskSize(12);
               r.setScheduleRecordDiskSizePercent(3.5f); r.setAlarmRecordDiskSizePercent(4.5f)),
     "<SpacePolicy CameraId=\"11\" MaxDiskSize=\"12\" ScheduleRecordDiskSizePercent=\"3.500000\" "
     "AlarmRecordDiskSizePercent=\"4.500000\" />\n",
     "", ""},
    {"SpecialCustomXml", 336, "SpecialCustom", "SpecialCustom",
     VM_SAMPLE(SpecialCustom, r.setDispalyInfoShowFlag(true); r.setStreamNameShowFlag(true);
               r.setEncodeTypeShowFlag(true); r.setResolutionNameShowFlag(true); r.setFrameRateShowFlag(true);
               r.setBitRateShowFlag(true)),
     "<SpecialCustom DispalyInfoShowFlag=\"true\" StreamNameShowFlag=\"true\" EncodeTypeShowFlag=\"true\" "
     "ResolutionNameShowFlag=\"true\" FrameRateShowFlag=\"true\" BitRateShowFlag=\"true\" />\n",
     "", ""},
    {"StreamConfigureXml", 339, "StreamConfigure", "StreamConfigure",
     VM_SAMPLE(StreamConfigure, r.setStreamId(11 + v); r.setStreamName("t2"); r.setVideoWidth(13);
               r.setVideoHeight(14); r.setFrameRate(5.25); r.setBitRateType(16); r.setBitRate(17);
               r.setQuality(18); r.setIFrameInterval(19); r.setIFrameIntervalUnit(20);
               r.setVideoEncoderType(21); r.setVideoEncodeLevel(22); r.setAudioEncoderType(23);
               r.setResolutionId(24)),
     "<StreamConfigure StreamId=\"11\" StreamName=\"t2\" VideoWidth=\"13\" VideoHeight=\"14\" "
     "FrameRate=\"5.250000\" BitRateType=\"16\" BitRate=\"17\" Quality=\"18\" IFrameInterval=\"19\" "
     "IFrameIntervalUnit=\"20\" VideoEncoderType=\"21\" VideoEncodeLevel=\"22\" AudioEncoderType=\"23\" "
     "ResolutionId=\"24\" />\n",
     "", ""},
    {"StreamEncodeAbilityXml", 340, "StreamEncodeAbility", "StreamEncodeAbility",
     VM_SAMPLE(StreamEncodeAbility, r.setStreamId(11 + v); r.getStreamEncodeAbilityItemList().resize(1)),
     "<StreamEncodeAbility StreamId=\"11\">\n"
     "\t<StreamEncodeAbilityItemList>\n"
     "\t\t<StreamEncodeAbilityItem VideoEncoderType=\"0\" ResolutionId=\"\" />\n"
     "\t</StreamEncodeAbilityItemList>\n"
     "</StreamEncodeAbility>\n",
     "", ""},
    {"StreamlInfoXml", 341, "StreamlInfo", "StreamlInfo",
     VM_SAMPLE(StreamlInfo, r.setChannelId(11 + v); r.setStreamId(12)),
     "<StreamlInfo ChannelId=\"11\" StreamId=\"12\" />\n", "", ""},
    {"SVCStreamParamXml", 346, "SVCStreamParam", "SVCStreamParam",
     VM_SAMPLE(SVCStreamParam, r.setSourceStreamID(11 + v); r.setSVCStreamID(12); r.setFrameSkipInterval(13);
               r.setSVCStreamName("t4")),
     "<SVCStreamParam SourceStreamID=\"11\" SVCStreamID=\"12\" FrameSkipInterval=\"13\" SVCStreamName=\"t4\" "
     "/>\n",
     "", ""},
    {"SystemServiceInfoXml", 347, "SystemServiceInfo", "SystemServiceInfo",
     VM_SAMPLE(SystemServiceInfo, r.setFTPEnableFlag(true); r.setTelnetEnableFlag(true);
               r.setWebLanguageID(13 + v)),
     "<SystemServiceInfo FTPEnableFlag=\"true\" TelnetEnableFlag=\"true\" WebLanguageID=\"13\" />\n", "", ""},
    {"SystemUserXml", 348, "SystemUser", "SystemUser",
     VM_SAMPLE(SystemUser, r.setUserName("t1" + std::to_string(v)); r.setPassword("t2")),
     "<SystemUser UserName=\"t10\" Password=\"t2\" />\n", "", ""},
    {"SystemUserParamXml", 349, "SystemUserParam", "SystemUserParam",
     VM_SAMPLE(SystemUserParam, r.setNewPassword("t2" + std::to_string(v))),
     "<SystemUserParam NewPassword=\"t20\">\n"
     "\t<SystemUser UserName=\"\" Password=\"\" />\n"
     "</SystemUserParam>\n",
     "", ""},
    {"ToneArmParamXml", 356, "ToneArmParam", "ToneArmParam",
     VM_SAMPLE(ToneArmParam, r.setChannelId(11 + v); r.setToneArmEnableFlag(true); r.setInGainFlag(true);
               r.setToneArmType(14); r.setVolume(15)),
     "<ToneArmParam ChannelId=\"11\" ToneArmEnableFlag=\"true\" InGainFlag=\"true\" ToneArmType=\"14\" "
     "Volume=\"15\" />\n",
     "", ""},
    {"TourAbilityParamXml", 357, "TourAbilityParam", "TourAbilityParam",
     VM_SAMPLE(TourAbilityParam, r.setTourMaxPresetNum(11 + v); r.setTourBeginID(12); r.setTourEndID(13);
               r.setEnable(true)),
     "<TourAbilityParam TourMaxPresetNum=\"11\" TourBeginID=\"12\" TourEndID=\"13\" Enable=\"true\" />\n", "",
     ""},
    {"TraceAbilityParamXml", 358, "TraceAbilityParam", "TraceAbilityParam",
     VM_SAMPLE(TraceAbilityParam, r.setTraceMaxSecond(11 + v); r.setTraceMaxCmdNum(12); r.setTraceBeginID(13);
               r.setTraceEndID(14); r.setEnable(true)),
     "<TraceAbilityParam TraceMaxSecond=\"11\" TraceMaxCmdNum=\"12\" TraceBeginID=\"13\" TraceEndID=\"14\" "
     "Enable=\"true\" />\n",
     "", ""},
    {"UpdateParamXml", 361, "UpdateParam", "UpdateParam",
     VM_SAMPLE(UpdateParam, r.setUpdateEnableFlag(true); r.setUpdateServerIP("t2" + std::to_string(v));
               r.setUpdateServerPort(uint16_t(60003)); r.setUpdatePeriod(14); r.setIPProtoVer(15)),
     "<UpdateParam UpdateEnableFlag=\"true\" UpdateServerIP=\"t20\" UpdateServerPort=\"60003\" "
     "UpdatePeriod=\"14\" IPProtoVer=\"15\" />\n",
     "", ""},
    {"UploadPolicyXml", 362, "UploadPolicy", "UploadPolicy",
     VM_SAMPLE(UploadPolicy, r.setUploadEnableFlag(true); r.setUploadServerIP("t2" + std::to_string(v));
               r.setUploadServerPort(uint16_t(60003)); r.setIPProtoVer(14)),
     "<UploadPolicy UploadEnableFlag=\"true\" UploadServerIP=\"t20\" UploadServerPort=\"60003\" "
     "IPProtoVer=\"14\" />\n",
     "", ""},
    {"UpnpServiceParamXml", 363, "UpnpServiceParam", "UpnpServiceParam",
     VM_SAMPLE(UpnpServiceParam, r.setUpnpEnableFlag(true)), "<UpnpServiceParam UpnpEnableFlag=\"true\" />\n",
     "", ""},
    {"UserXml", 364, "User", "User",
     VM_SAMPLE(User, r.setSourceId("t1" + std::to_string(v)); r.setIP("t2"); r.setPort(uint16_t(60003));
               r.setUserName("t4"); r.setPassword("t5")),
     "<User SourceId=\"t10\" IP=\"t2\" Port=\"60003\" UserName=\"t4\" Password=\"t5\" />\n", "", ""},
    {"UserDefineParamXml", 365, "UserDefineParam", "UserDefineParam",
     VM_SAMPLE(UserDefineParam, r.setParamType("t1" + std::to_string(v)); r.getParamItemList().resize(1)),
     "<UserDefineParam ParamType=\"t10\">\n"
     "\t<ParamItemList>\n"
     "\t\t<UserDefineParamItem ParamItemType=\"\" ParamItemValue=\"\" />\n"
     "\t</ParamItemList>\n"
     "</UserDefineParam>\n",
     "", ""},
    {"UserDefineParamItemXml", 366, "UserDefineParamItem", "UserDefineParamItem",
     VM_SAMPLE(UserDefineParamItem, r.setParamItemType("t1" + std::to_string(v)); r.setParamItemValue("t2")),
     "<UserDefineParamItem ParamItemType=\"t10\" ParamItemValue=\"t2\" />\n", "", ""},
    {"VersionXml", 368, "Version", "Version",
     VM_SAMPLE(Version, r.setHardwareVer("t1" + std::to_string(v)); r.setSoftwareVer("t2")),
     "<Version HardwareVer=\"t10\" SoftwareVer=\"t2\" />\n", "", ""},
    {"VideoAbilityXml", 369, "VideoAbility", "VideoAbility",
     VM_SAMPLE(VideoAbility, r.getVideoAbilityParamList().resize(1)),
     "<VideoAbility>\n"
     "\t<VideoAbilityParamList>\n"
     "\t\t<VideoAbilityParam ChannelId=\"0\">\n"
     "\t\t\t<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
     "\t\t\t\t<ROILevelQPList />\n"
     "\t\t\t</ROIAbility>\n"
     "\t\t\t<BaseStreamList />\n"
     "\t\t\t<SVCStreamAbilityList />\n"
     "\t\t</VideoAbilityParam>\n"
     "\t</VideoAbilityParamList>\n"
     "</VideoAbility>\n",
     "", ""},
    {"VideoChannelStatisticXml", 371, "VideoChannelStatistic", "VideoChannelStatistic",
     VM_SAMPLE(VideoChannelStatistic, r.setCameraId(11 + v); r.setRecordStatus(uint8_t(202));
               r.setCaptureStatus(uint8_t(203)); r.setSignalStatus(uint8_t(204));
               r.setHardwareStatus(uint8_t(205)); r.setBitRate(16)),
     "<VideoChannelStatistic CameraId=\"11\" RecordStatus=\"202\" CaptureStatus=\"203\" SignalStatus=\"204\" "
     "HardwareStatus=\"205\" BitRate=\"16\" />\n",
     "", ""},
    {"VideoDeviceAccessParamXml", 372, "VideoDeviceAccessParam", "VideoDeviceAccessParam",
     VM_SAMPLE(VideoDeviceAccessParam, r.setDeviceID("t1" + std::to_string(v)); r.setDeviceName("t2");
               r.setDeviceType(13); r.setDeviceIP("t4"); r.setDevicePort(uint16_t(60005));
               r.setIPProtoVer(16); r.setUserID("t7"); r.setPassword("t8");
               r.setRouterMappingEnableFlag(true); r.setRouterAddr("t10");
               r.setRouterMappingControlPort(uint16_t(60011)); r.setRouterMappingTCPAVPort(uint16_t(60012));
               r.setRouterMappingRTSPPort(uint16_t(60013)); r.setRouterMappingRTPPort(uint16_t(60014));
               r.setRouterMappingRTCPPort(uint16_t(60015))),
     "<VideoDeviceAccessParam DeviceID=\"t10\" DeviceName=\"t2\" DeviceType=\"13\" DeviceIP=\"t4\" "
     "DevicePort=\"60005\" IPProtoVer=\"16\" UserID=\"t7\" Password=\"t8\" RouterMappingEnableFlag=\"true\" "
     "RouterAddr=\"t10\" RouterMappingControlPort=\"60011\" RouterMappingTCPAVPort=\"60012\" "
     "RouterMappingRTSPPort=\"60013\" RouterMappingRTPPort=\"60014\" RouterMappingRTCPPort=\"60015\" />\n",
     "", ""},
    {"VideoDisplayDeviceInfoXml", 373, "VideoDisplayDeviceInfo", "VideoDisplayDeviceInfo",
     VM_SAMPLE(VideoDisplayDeviceInfo, r.setDeviceName("t1" + std::to_string(v)); r.setDescription("t2")),
     "<VideoDisplayDeviceInfo DeviceName=\"t10\" Description=\"t2\" />\n", "", ""},
    {"VideoDisplayConfigureXml", 374, "VideoDisplayConfigure", "VideoDisplayConfigure",
     VM_SAMPLE(VideoDisplayConfigure, r.setSupportFlag(true); r.setShowIpFlag(true); r.setCaptureId(13 + v);
               r.setInputMode(14); r.setInterPolation(15); r.setDisplayVideoSystem(16);
               r.setHDMISupportFlag(true); r.setDigitaltoCVBSFlag(true);
               r.getVideoDisplayDeviceInfoList().resize(1); r.setVideoOutSwitchFlag(true)),
     "<VideoDisplayConfigure SupportFlag=\"true\" ShowIpFlag=\"true\" CaptureId=\"13\" InputMode=\"14\" "
     "InterPolation=\"15\" DisplayVideoSystem=\"16\" HDMISupportFlag=\"true\" DigitaltoCVBSFlag=\"true\" "
     "VideoOutSwitchFlag=\"true\">\n"
     "\t<VideoDisplayDeviceInfoList>\n"
     "\t\t<VideoDisplayDeviceInfo DeviceName=\"\" Description=\"\" />\n"
     "\t</VideoDisplayDeviceInfoList>\n"
     "</VideoDisplayConfigure>\n",
     "", ""},
    {"VideoInfoXml", 378, "VideoInfo", "VideoInfo",
     VM_SAMPLE(VideoInfo, r.setBitRate(11 + v); r.setBitErrorRate(12); r.setTimePerFrame(13); r.setSize(14);
               r.setWidth(15); r.setHeight(16); r.setPlanes(uint16_t(60007)); r.setBitCount(uint16_t(60008));
               r.setCompression(19); r.setSizeImage(20); r.setXPelsPerMeter(21); r.setYPelsPerMeter(22);
               r.setClrUsed(23); r.setClrImportant(24); r.setSPS_PPSData("t15"); r.setSPS_PPSDataLen(26)),
     "<VideoInfo BitRate=\"11\" BitErrorRate=\"12\" TimePerFrame=\"13\" Size=\"14\" Width=\"15\" "
     "Height=\"16\" Planes=\"60007\" BitCount=\"60008\" Compression=\"19\" SizeImage=\"20\" "
     "XPelsPerMeter=\"21\" YPelsPerMeter=\"22\" ClrUsed=\"23\" ClrImportant=\"24\" SPS_PPSData=\"t15\" "
     "SPS_PPSDataLen=\"26\" />\n",
     "", ""},
    {"VideoLoseDetectionEventXml", 379, "VideoLoseDetectionEvent", "VideoLoseDetectionEvent",
     VM_SAMPLE(VideoLoseDetectionEvent, r.setDeviceId("t1" + std::to_string(v)); r.setCameraId(12);
               r.setVideoLoseDetectionEnableFlag(true); r.getAlarmOutActionList().resize(1);
               r.getAlarmPTZActionList().resize(1)),
     "<VideoLoseDetectionEvent DeviceId=\"t10\" CameraId=\"12\" VideoLoseDetectionEnableFlag=\"true\">\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
     "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<AlarmPTZActionList>\n"
     "\t\t<AlarmPTZAction EventTypeId=\"0\" DeviceId=\"\" CameraId=\"0\" ComId=\"0\" PtzId=\"0\" "
     "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\" Reserve=\"0\" />\n"
     "\t</AlarmPTZActionList>\n"
     "</VideoLoseDetectionEvent>\n",
     "", ""},
    {"VideoOSDFontXml", 380, "VideoOSDFont", "VideoOSDFont",
     VM_SAMPLE(VideoOSDFont, r.setCameraID(11 + v); r.setStreamID(12); r.setFontID(13); r.setRed(14);
               r.setGreen(15); r.setBlue(16); r.setAlpha(17); r.setRed1(18); r.setGreen1(19); r.setBlue1(20);
               r.setAlpha1(21); r.setInverseFlag(true)),
     "<VideoOSDFont CameraID=\"11\" StreamID=\"12\" FontID=\"13\" Red=\"14\" Green=\"15\" Blue=\"16\" "
     "Alpha=\"17\" Red1=\"18\" Green1=\"19\" Blue1=\"20\" Alpha1=\"21\" InverseFlag=\"true\" />\n",
     "", ""},
    {"VideoOSDFontTypeXml", 381, "VideoOSDFontType", "VideoOSDFontType",
     VM_SAMPLE(VideoOSDFontType, r.setFontID(11 + v); r.setDescription("t2")),
     "<VideoOSDFontType FontID=\"11\" Description=\"t2\" />\n", "", ""},
    {"VideoOSDInfoXml", 382, "VideoOSDInfo", "VideoOSDInfo",
     VM_SAMPLE(VideoOSDInfo, r.setCameraId(11 + v); r.getOSDInfoList().resize(1)),
     "<VideoOSDInfo CameraId=\"11\">\n"
     "\t<OSDInfoList>\n"
     "\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"
     "\t</OSDInfoList>\n"
     "</VideoOSDInfo>\n",
     "", ""},
    {"VideoOutAbilityXml", 384, "VideoOutAbility", "VideoOutAbility",
     VM_SAMPLE(VideoOutAbility, r.setVideoOutConfigurable(true); r.setSupportVideoOut(true)),
     "<VideoOutAbility VideoOutConfigurable=\"true\" SupportVideoOut=\"true\" />\n", "", ""},
    {"BrushParamXml", 417, "BrushParam", "BrushParam", VM_SAMPLE(BrushParam, r.setEnable(true)),
     "<BrushParam Enable=\"true\" />\n", "", ""},
    {"LightParamXml", 418, "LightParam", "LightParam", VM_SAMPLE(LightParam, r.setEnable(true)),
     "<LightParam Enable=\"true\" />\n", "", ""},
    {"ManualAlarmParamXml", 419, "ManualAlarmParam", "ManualAlarmParam",
     VM_SAMPLE(ManualAlarmParam, r.setAlarmMajorType(11 + v); r.setAlarmMinorType(12); r.setAlarmSourceId(13);
               r.setAlarmSourceType(14); r.setAlarmStatus(15)),
     "<ManualAlarmParam AlarmMajorType=\"11\" AlarmMinorType=\"12\" AlarmSourceId=\"13\" "
     "AlarmSourceType=\"14\" AlarmStatus=\"15\" />\n",
     "", ""},
    {"CameraSVCStreamParamXml", 420, "CameraSVCStreamParam", "CameraSVCStreamParam",
     VM_SAMPLE(CameraSVCStreamParam, r.getSVCStreamParamList().resize(1); r.setChannelID(12 + v)),
     "<CameraSVCStreamParam ChannelID=\"12\">\n"
     "\t<SVCStreamParamList>\n"
     "\t\t<SVCStreamParam SourceStreamID=\"0\" SVCStreamID=\"0\" FrameSkipInterval=\"0\" SVCStreamName=\"\" "
     "/>\n"
     "\t</SVCStreamParamList>\n"
     "</CameraSVCStreamParam>\n",
     "", ""},
    {"CameraROIInfoParamXml", 421, "CameraROIInfoParam", "CameraROIInfoParam",
     VM_SAMPLE(CameraROIInfoParam, r.getROIInfoParamList().resize(1); r.setChannelID(12 + v)),
     "<CameraROIInfoParam ChannelID=\"12\">\n"
     "\t<ROIInfoParamList>\n"
     "\t\t<ROIInfoParam Name=\"\" StreamID=\"0\" IndexID=\"0\" EnableFlag=\"false\" ROILevel=\"0\">\n"
     "\t\t\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "\t\t</ROIInfoParam>\n"
     "\t</ROIInfoParamList>\n"
     "</CameraROIInfoParam>\n",
     "", ""},
    {"UserPasswordLevelXml", 424, "UserPasswordLevel", "UserPasswordLevel",
     VM_SAMPLE(UserPasswordLevel, r.setUserPasswordLevel(11 + v)),
     "<UserPasswordLevel UserPasswordLevel=\"11\" />\n", "", ""},
    {"DeviceTimeXml", 818, "DeviceTime", "DeviceTime",
     VM_SAMPLE(DeviceTime, r.setYear(11 + v); r.setMonth(12); r.setDay(13); r.setHour(14); r.setMinute(15);
               r.setSecond(16)),
     "<DeviceTime Year=\"11\" Month=\"12\" Day=\"13\" Hour=\"14\" Minute=\"15\" Second=\"16\" />\n", "", ""},
    {"LanguageIdXml", 1072, "LanguageId", "LanguageId", VM_SAMPLE(LanguageId, r.setId(11 + v)),
     "<LanguageId Id=\"11\" />\n", "", ""},
    {"TaskIdXml", 1130, "TaskId", "TaskId", VM_SAMPLE(TaskId, r.setTaskId(11 + v)),
     "<TaskId TaskId=\"11\" />\n", "", ""},
    {"AVAbilityConfigXml", 1850, "AVAbilityConfig", "AVAbilityConfig",
     VM_SAMPLE(AVAbilityConfig, r.getAVAbilityList().resize(1)),
     "<AVAbilityConfig>\n"
     "\t<AVAbilityList>\n"
     "\t\t<AVAbility Version=\"0\" ResetFlag=\"false\" CameraId=\"0\">\n"
     "\t\t\t<AudioEncodeTypeParamList />\n"
     "\t\t\t<AudioDecodeTypeParamList />\n"
     "\t\t\t<VideoOutAbility VideoOutConfigurable=\"false\" SupportVideoOut=\"false\" />\n"
     "\t\t\t<SourceResolutionAbilityList />\n"
     "\t\t\t<StreamEncodeAbilityList />\n"
     "\t\t\t<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
     "\t\t\t\t<ROILevelQPList />\n"
     "\t\t\t</ROIAbility>\n"
     "\t\t\t<SVCStreamAbilityList />\n"
     "\t\t\t<UserVideoParam CameraId=\"0\" AudioChannelId=\"0\" Version=\"0\">\n"
     "\t\t\t\t<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n"
     "\t\t\t\t<SnapShotConfig SnapShotStreamId=\"0\" />\n"
     "\t\t\t\t<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" "
     "InputMode=\"0\" InterPolation=\"0\" DisplayVideoSystem=\"0\" HDMISupportFlag=\"false\" "
     "DigitaltoCVBSFlag=\"false\" VideoOutSwitchFlag=\"false\">\n"
     "\t\t\t\t\t<VideoDisplayDeviceInfoList />\n"
     "\t\t\t\t</VideoDisplayConfigure>\n"
     "\t\t\t\t<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" "
     "BlindType=\"0\" />\n"
     "\t\t\t\t<MotionDetectionAbilityConfigure MinSensitivity=\"0\" MaxSensitivity=\"0\" "
     "MaxWidthCellNumber=\"0\" MaxHeightCellNumber=\"0\" DefaultSensitivity=\"0\" "
     "DefaultWidthCellNumber=\"0\" DefaultHeightCellNumber=\"0\" />\n"
     "\t\t\t\t<VideoCaptureParamList />\n"
     "\t\t\t\t<StreamConfigureList />\n"
     "\t\t\t\t<ROIConfigureList />\n"
     "\t\t\t\t<SVCStreamParamList />\n"
     "\t\t\t\t<OSDUserParam CameraId=\"0\">\n"
     "\t\t\t\t\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" "
     "ChannelId=\"0\">\n"
     "\t\t\t\t\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t\t\t\t\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t\t\t\t\t</OSDGlobalParam>\n"
     "\t\t\t\t\t<CanvasProperList />\n"
     "\t\t\t\t</OSDUserParam>\n"
     "\t\t\t</UserVideoParam>\n"
     "\t\t</AVAbility>\n"
     "\t</AVAbilityList>\n"
     "</AVAbilityConfig>\n",
     "", ""},
    {"VideoSystemParamXml", 1852, "VideoSystemParam", "VideoSystemParam",
     VM_SAMPLE(VideoSystemParam, r.setVideoSystemId(11 + v); r.setFrequency(12)),
     "<VideoSystemParam VideoSystemId=\"11\" Frequency=\"12\" />\n", "", ""},
    {"ROILevelQPXml", 1858, "ROILevelQP", "ROILevelQP",
     VM_SAMPLE(ROILevelQP, r.setLevel(11 + v); r.setQP(12)), "<ROILevelQP Level=\"11\" QP=\"12\" />\n", "",
     ""},
    {"VideoResolutionAbilityConfigXml", 1862, "VideoResolutionAbilityConfig", "VideoResolutionAbilityConfig",
     VM_SAMPLE(VideoResolutionAbilityConfig, r.getVideoSystemList().resize(1);
               r.getVideoResolutionAbilityParamList().resize(1)),
     "<VideoResolutionAbilityConfig>\n"
     "\t<VideoSystemList>\n"
     "\t\t<VideoSystem VideoSystemId=\"0\" VideoSystemName=\"\">\n"
     "\t\t\t<VideoFrequencyList />\n"
     "\t\t</VideoSystem>\n"
     "\t</VideoSystemList>\n"
     "\t<VideoResolutionAbilityParamList>\n"
     "\t\t<VideoResolutionAbilityParam ResolutionId=\"0\">\n"
     "\t\t\t<VideoResolutionAbilityParamItemList />\n"
     "\t\t</VideoResolutionAbilityParam>\n"
     "\t</VideoResolutionAbilityParamList>\n"
     "</VideoResolutionAbilityConfig>\n",
     "", ""},
    {"VideoEncoderAbilityConfigXml", 1865, "VideoEncoderAbilityConfig", "VideoEncoderAbilityConfig",
     VM_SAMPLE(VideoEncoderAbilityConfig, r.setVersion(11 + v); r.setResetFlag(true);
               r.getVideoEncoderAbilityParamList().resize(1)),
     "<VideoEncoderAbilityConfig Version=\"11\" ResetFlag=\"true\">\n"
     "\t<VideoEncoderAbilityParamList>\n"
     "\t\t<VideoEncoderAbilityParam EncoderType=\"0\" VideoEncodeTotleAbility=\"0\" EncoderName=\"\" "
     "EncodeLevelList=\"\">\n"
     "\t\t\t<VideoEncoderParamItemList />\n"
     "\t\t</VideoEncoderAbilityParam>\n"
     "\t</VideoEncoderAbilityParamList>\n"
     "</VideoEncoderAbilityConfig>\n",
     "", ""},
    {"BaseStreamXml", 1870, "BaseStream", "BaseStream",
     VM_SAMPLE(BaseStream, r.setStreamID(11 + v); r.getVideoEncoderParamList().resize(1)),
     "<BaseStream StreamID=\"11\">\n"
     "\t<VideoEncoderParamList>\n"
     "\t\t<VideoEncoderParam VideoEncoderType=\"0\" EncodeTypeName=\"\" EncodeLevelList=\"\">\n"
     "\t\t\t<VideoEncoderParamItem />\n"
     "\t\t</VideoEncoderParam>\n"
     "\t</VideoEncoderParamList>\n"
     "</BaseStream>\n",
     "", ""},
    {"UserVideoConfigXml", 1873, "UserVideoConfig", "UserVideoConfig",
     VM_SAMPLE(UserVideoConfig, r.getUserVideoParamList().resize(1)),
     "<UserVideoConfig>\n"
     "\t<UserVideoParamList>\n"
     "\t\t<UserVideoParam CameraId=\"0\" AudioChannelId=\"0\" Version=\"0\">\n"
     "\t\t\t<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n"
     "\t\t\t<SnapShotConfig SnapShotStreamId=\"0\" />\n"
     "\t\t\t<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" "
     "InputMode=\"0\" InterPolation=\"0\" DisplayVideoSystem=\"0\" HDMISupportFlag=\"false\" "
     "DigitaltoCVBSFlag=\"false\" VideoOutSwitchFlag=\"false\">\n"
     "\t\t\t\t<VideoDisplayDeviceInfoList />\n"
     "\t\t\t</VideoDisplayConfigure>\n"
     "\t\t\t<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" BlindType=\"0\" "
     "/>\n"
     "\t\t\t<MotionDetectionAbilityConfigure MinSensitivity=\"0\" MaxSensitivity=\"0\" "
     "MaxWidthCellNumber=\"0\" MaxHeightCellNumber=\"0\" DefaultSensitivity=\"0\" "
     "DefaultWidthCellNumber=\"0\" DefaultHeightCellNumber=\"0\" />\n"
     "\t\t\t<VideoCaptureParamList />\n"
     "\t\t\t<StreamConfigureList />\n"
     "\t\t\t<ROIConfigureList />\n"
     "\t\t\t<SVCStreamParamList />\n"
     "\t\t\t<OSDUserParam CameraId=\"0\">\n"
     "\t\t\t\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
     "\t\t\t\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t\t\t\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t\t\t\t</OSDGlobalParam>\n"
     "\t\t\t\t<CanvasProperList />\n"
     "\t\t\t</OSDUserParam>\n"
     "\t\t</UserVideoParam>\n"
     "\t</UserVideoParamList>\n"
     "</UserVideoConfig>\n",
     "", ""},
    {"MaxOpticalMagnificationParamXml", 1875, "MaxOpticalMagnificationParam", "MaxOpticalMagnificationParam",
     VM_SAMPLE(MaxOpticalMagnificationParam, r.setMaxOpticalMagnification(11 + v);
               r.setMaxRealOpticalMagnification(12)),
     "<MaxOpticalMagnificationParam MaxOpticalMagnification=\"11\" MaxRealOpticalMagnification=\"12\" />\n",
     "", ""},
    {"OSDTypeXml", 1892, "OSDType", "OSDType", VM_SAMPLE(OSDType, r.setID(11 + v); r.setName("t2")),
     "<OSDType ID=\"11\" Name=\"t2\" />\n", "", ""},
    {"BlindTypeAbilityXml", 1893, "BlindTypeAbility", "BlindTypeAbility",
     VM_SAMPLE(BlindTypeAbility, r.setBlindType(11 + v); r.getRGBColorList().resize(1)),
     "<BlindTypeAbility BlindType=\"11\">\n"
     "\t<RGBColorList>\n"
     "\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t</RGBColorList>\n"
     "</BlindTypeAbility>\n",
     "", ""},
    {"ChannelAccessParamXml", 5005, "ChannelAccessParam", "ChannelAccessParam",
     VM_SAMPLE(ChannelAccessParam, r.setChannelId(11 + v); r.setLocalChannelName("t2"); r.setHostIp("t3");
               r.setPort(uint16_t(60004)); r.setRemoteChannelId(15); r.setProtocol(16); r.setUserId("t7");
               r.setPasswd("t8"); r.setDeviceId("t9"); r.setDeviceType(20); r.setMACAddress("t11")),
     "<ChannelAccessParam ChannelId=\"11\" LocalChannelName=\"t2\" HostIp=\"t3\" Port=\"60004\" "
     "RemoteChannelId=\"15\" Protocol=\"16\" UserId=\"t7\" Passwd=\"t8\" DeviceId=\"t9\" DeviceType=\"20\" "
     "MACAddress=\"t11\" />\n",
     "", ""},
    {"ChannelStreamParamXml", 5007, "ChannelStreamParam", "ChannelStreamParam",
     VM_SAMPLE(ChannelStreamParam, r.setChannelID(11 + v); r.getAVStreamParamVec().resize(1);
               r.getSVCStreamParamVec().resize(1)),
     "<ChannelStreamParam ChannelID=\"11\">\n"
     "\t<AVStreamParamVec>\n"
     "\t\t<AVStreamParam ChannelId=\"0\" StreamId=\"0\" StreamName=\"\" VideoHeight=\"0\" VideoWidth=\"0\" "
     "FrameRate=\"0\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" "
     "IFrameIntervalUnit=\"0\" VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" />\n"
     "\t</AVStreamParamVec>\n"
     "\t<SVCStreamParamVec>\n"
     "\t\t<SVCStreamParam SourceStreamID=\"0\" SVCStreamID=\"0\" FrameSkipInterval=\"0\" SVCStreamName=\"\" "
     "/>\n"
     "\t</SVCStreamParamVec>\n"
     "</ChannelStreamParam>\n",
     "", ""},
    {"DetectServiceCtrlParamXml", 5008, "DetectServiceCtrlParam", "DetectServiceCtrlParam",
     VM_SAMPLE(DetectServiceCtrlParam, r.setDetectServiceMode(11 + v); r.setActionType(12)),
     "<DetectServiceCtrlParam DetectServiceMode=\"11\" ActionType=\"12\" />\n", "", ""},
    {"DeviceDetectSearchParamXml", 5009, "DeviceDetectSearchParam", "DeviceDetectSearchParam",
     VM_SAMPLE(DeviceDetectSearchParam, r.setUseBroadcastDetectMode(true); r.setUseIPRangesDetectMode(true);
               r.getDeviceSearchParamList().resize(1); r.setNetworkCardName("t4" + std::to_string(v))),
     "<DeviceDetectSearchParam UseBroadcastDetectMode=\"true\" UseIPRangesDetectMode=\"true\" "
     "NetworkCardName=\"t40\">\n"
     "\t<DeviceSearchParamList>\n"
     "\t\t<DeviceSearchParam DeviceIPBegin=\"\" DeviceIPEnd=\"\" SearchDevicePort=\"0\" />\n"
     "\t</DeviceSearchParamList>\n"
     "</DeviceDetectSearchParam>\n",
     "", ""},
    {"NVRIntelligenceAlarmXml", 5014, "NVRIntelligenceAlarm", "SessionParam",
     VM_SAMPLE(NVRIntelligenceAlarm, r.setSourceType(11 + v); r.setSourceID(12); r.setSourceName("t3");
               r.setEnableFlag(true); r.setAlarmInterval(15)),
     "<NVRIntelligenceAlarm SourceType=\"11\" SourceID=\"12\" SourceName=\"t3\" EnableFlag=\"true\" "
     "AlarmInterval=\"15\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "</NVRIntelligenceAlarm>\n",
     "", ""},
    {"VideoLostAlarmParamXml", 5020, "VideoLostAlarmParam", "SessionParam",
     VM_SAMPLE(VideoLostAlarmParam, r.setSourceType(11 + v); r.setSourceID(12); r.setSourceName("t3");
               r.setEnableFlag(true); r.setAlarmInterval(15)),
     "<VideoLostAlarmParam SourceType=\"11\" SourceID=\"12\" SourceName=\"t3\" EnableFlag=\"true\" "
     "AlarmInterval=\"15\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "</VideoLostAlarmParam>\n",
     "", ""},
    {"OSDUserParamXml", 5072, "OSDUserParam", "OSDUserParam",
     VM_SAMPLE(OSDUserParam, r.setCameraId(11 + v); r.getCanvasProperList().resize(1)),
     "<OSDUserParam CameraId=\"11\">\n"
     "\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
     "\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
     "\t</OSDGlobalParam>\n"
     "\t<CanvasProperList>\n"
     "\t\t<CanvasProper FrontWidth=\"0\" FrontHeight=\"0\" AlignMode=\"0\" AreaID=\"0\">\n"
     "\t\t\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
     "\t\t\t<OSDInfoList />\n"
     "\t\t</CanvasProper>\n"
     "\t</CanvasProperList>\n"
     "</OSDUserParam>\n",
     "", ""},
};
} // namespace

// Stands outside the unnamed namespace so that other sources can link to it, while kRows itself
// stays private to this one. Both users get the same rows in the order of the table, so a row
// added to kRows reaches the catalogue test and the round trip without a second entry elsewhere.
const std::vector<catalogue_suite::CatalogueRow> &streamCatalogueRows()
{
    // Filled from the array on the first call only; the language makes that first call safe
    // against others running at the same time, and later calls copy nothing. The bounds come from
    // the array itself, so adding or removing a row needs no count to be kept in step.
    static const std::vector<catalogue_suite::CatalogueRow> rows(std::begin(kRows), std::end(kRows));
    // The reference stays good after the return because the vector is static and lives until the
    // program ends. It is const and never resized, so a caller may also hold on to a reference or
    // pointer to a single row.
    return rows;
}
