// The catalogue of the stream, OSD and ROI, video and audio ability and PTZ ability mappers: one
// row per mapper, checked by the shared suite (CatalogueSuite.h).

#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "sdk/xml/CatalogueSuite.h"
#include "xml/PTZAbilityItemXml.h"
#include "xml/UserVideoAbilityXml.h"
#include "xml/VideoEncoderAbilityXml.h"

namespace {
const CatalogueRow kRows[] = {
    {"AlarmTypeXml", 27, "AlarmType", "AlarmType",
     VM_SAMPLE(AlarmType, r.setAlarmTypeId(11 + v); r.setAlarmTypeName("t2")),
     "<AlarmType AlarmTypeId=\"11\" AlarmTypeName=\"t2\" />\n", "", ""},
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
    {"ChannelInfoXml", 67, "ChannelInfo", "ChannelInfo",
     VM_SAMPLE(ChannelInfo, r.setLocalChannelID(11 + v); r.setState(12); r.setChannelName("t3");
               r.setDeviceID("t4"); r.setDeviceType(15)),
     "<ChannelInfo LocalChannelID=\"11\" State=\"12\" ChannelName=\"t3\" DeviceID=\"t4\" DeviceType=\"15\" "
     "/>\n",
     "", ""},
    {"CommunicationSecurityParamXml", 82, "CommunicationSecurityParam", "CommunicationSecurityParam",
     VM_SAMPLE(CommunicationSecurityParam, r.setWebMode(11 + v); r.setCommunicationEncryptFlag(true)),
     "<CommunicationSecurityParam WebMode=\"11\" CommunicationEncryptFlag=\"true\" />\n", "", ""},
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
    {"PTZProtocolXml", 250, "PTZProtocol", "PTZProtocol",
     VM_SAMPLE(PTZProtocol, r.setProtocolId(11 + v); r.setProtocolName("t2")),
     "<PTZProtocol ProtocolId=\"11\" ProtocolName=\"t2\" />\n", "", ""},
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
    {"ZQStringXml", 332, "ZQString", "ZQString", VM_SAMPLE(ZQString, r.setString("t1" + std::to_string(v))),
     "<ZQString String=\"t10\" />\n", "", ""},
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
    {"VideoSystemParamXml", 1852, "VideoSystemParam", "VideoSystemParam",
     VM_SAMPLE(VideoSystemParam, r.setVideoSystemId(11 + v); r.setFrequency(12)),
     "<VideoSystemParam VideoSystemId=\"11\" Frequency=\"12\" />\n", "", ""},
    {"ROILevelQPXml", 1858, "ROILevelQP", "ROILevelQP",
     VM_SAMPLE(ROILevelQP, r.setLevel(11 + v); r.setQP(12)), "<ROILevelQP Level=\"11\" QP=\"12\" />\n", "",
     ""},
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
};

// The mappers of records that travel only nested.
const NestedCatalogueRow kNestedRows[] = {
    {VM_NESTED_MAPPER(PTZOSDParamXml, PTZOSDParam),
     {"PTZOSDParamXml", 244, "PTZOSDParam", "PTZOSDParam",
      VM_SAMPLE(PTZOSDParam, r.setOSDType(11 + v); r.setShowTime(12); r.setX(13); r.setY(14)),
      "<PTZOSDParam OSDType=\"11\" ShowTime=\"12\" X=\"13\" Y=\"14\" />\n", "", ""}},
    {VM_NESTED_MAPPER(AudioDecodeTypeParamXml, AudioDecodeTypeParam),
     {"AudioDecodeTypeParamXml", 1853, "AudioDecodeTypeParam", "AudioDecodeTypeParam",
      VM_SAMPLE(AudioDecodeTypeParam, r.setId(11 + v); r.setType(12); r.setMode(13); r.setDescription("t4")),
      "<AudioDecodeTypeParam Id=\"11\" Type=\"12\" Mode=\"13\" Description=\"t4\" />\n", "", ""}},
    {VM_NESTED_MAPPER(AudioEncodeTypeParamXml, AudioEncodeTypeParam),
     {"AudioEncodeTypeParamXml", 1854, "AudioEncodeTypeParam", "AudioEncodeTypeParam",
      VM_SAMPLE(AudioEncodeTypeParam, r.setId(11 + v); r.setType(12); r.setMode(13); r.setDescription("t4")),
      "<AudioEncodeTypeParam Id=\"11\" Type=\"12\" Mode=\"13\" Description=\"t4\" />\n", "", ""}},
    {VM_NESTED_MAPPER(StreamEncodeAbilityItemXml, StreamEncodeAbilityItem),
     {"StreamEncodeAbilityItemXml", 1856, "StreamEncodeAbilityItem", "StreamEncodeAbilityItem",
      VM_SAMPLE(StreamEncodeAbilityItem, r.setVideoEncoderType(11 + v); r.setResolutionId("t2")),
      "<StreamEncodeAbilityItem VideoEncoderType=\"11\" ResolutionId=\"t2\" />\n", "", ""}},
    {VM_NESTED_MAPPER(SVCStreamAbilityXml, SVCStreamAbility),
     {"SVCStreamAbilityXml", 1859, "SVCStreamAbility", "SVCStreamAbility",
      VM_SAMPLE(SVCStreamAbility, r.setStreamId(11 + v); r.setSourceStreamId("t2"); r.setDivisor("t3")),
      "<SVCStreamAbility StreamId=\"11\" SourceStreamId=\"t2\" Divisor=\"t3\" />\n", "", ""}},
    {VM_NESTED_MAPPER(VideoResolutionAbilityParamXml, VideoResolutionAbilityParam),
     {"VideoResolutionAbilityParamXml", 1863, "VideoResolutionAbilityParam", "VideoResolutionAbilityParam",
      VM_SAMPLE(VideoResolutionAbilityParam, r.setResolutionId(11 + v);
                r.getVideoResolutionAbilityParamItemList().resize(1)),
      "<VideoResolutionAbilityParam ResolutionId=\"11\">\n"
      "\t<VideoResolutionAbilityParamItemList>\n"
      "\t\t<VideoResolutionAbilityParamItem VideoSystem=\"0\" Name=\"\" Width=\"0\" Height=\"0\" "
      "SourceFrameRate=\"0\" />\n"
      "\t</VideoResolutionAbilityParamItemList>\n"
      "</VideoResolutionAbilityParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(VideoResolutionAbilityParamItemXml, VideoResolutionAbilityParamItem),
     {"VideoResolutionAbilityParamItemXml", 1864, "VideoResolutionAbilityParamItem",
      "VideoResolutionAbilityParamItem",
      VM_SAMPLE(VideoResolutionAbilityParamItem, r.setVideoSystem(11 + v); r.setName("t2"); r.setWidth(13);
                r.setHeight(14); r.setSourceFrameRate(15)),
      "<VideoResolutionAbilityParamItem VideoSystem=\"11\" Name=\"t2\" Width=\"13\" Height=\"14\" "
      "SourceFrameRate=\"15\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VideoEncoderAbilityParamXml, VideoEncoderAbilityParam),
     {"VideoEncoderAbilityParamXml", 1866, "VideoEncoderAbilityParam", "VideoEncoderAbilityParam",
      VM_SAMPLE(VideoEncoderAbilityParam, r.setEncoderType(11 + v); r.setVideoEncodeTotleAbility(12);
                r.setEncoderName("t3"); r.setEncodeLevelList({-1, 2, 3});
                r.getVideoEncoderParamItemList().resize(1)),
      "<VideoEncoderAbilityParam EncoderType=\"11\" VideoEncodeTotleAbility=\"12\" EncoderName=\"t3\" "
      "EncodeLevelList=\"-1,2,3\">\n"
      "\t<VideoEncoderParamItemList>\n"
      "\t\t<VideoEncoderParamItem ResolutionId=\"0\" Name=\"\" Width=\"0\" Hight=\"0\" MaxFrameRate=\"0\" "
      "MinFrameRate=\"0\" BitRateTypeList=\"\" MaxBitRate=\"0\" MinBitRate=\"0\" MaxQuality=\"0\" "
      "MinQuality=\"0\" MaxIFrameInterval=\"0\" MinIFrameInterval=\"0\" />\n"
      "\t</VideoEncoderParamItemList>\n"
      "</VideoEncoderAbilityParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(VideoEncoderParamItemXml, VideoEncoderParamItem),
     {"VideoEncoderParamItemXml", 1867, "VideoEncoderParamItem", "VideoEncoderParamItem",
      VM_SAMPLE(VideoEncoderParamItem, r.setResolutionId(11 + v); r.setName("t2"); r.setWidth(13);
                r.setHight(14); r.setMaxFrameRate(15); r.setMinFrameRate(16); r.setBitRateTypeList("t7");
                r.setMaxBitRate(18); r.setMinBitRate(19); r.setMaxQuality(20); r.setMinQuality(21);
                r.setMaxIFrameInterval(22); r.setMinIFrameInterval(23)),
      "<VideoEncoderParamItem ResolutionId=\"11\" Name=\"t2\" Width=\"13\" Hight=\"14\" MaxFrameRate=\"15\" "
      "MinFrameRate=\"16\" BitRateTypeList=\"t7\" MaxBitRate=\"18\" MinBitRate=\"19\" MaxQuality=\"20\" "
      "MinQuality=\"21\" MaxIFrameInterval=\"22\" MinIFrameInterval=\"23\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VideoEncoderParamXml, VideoEncoderParam),
     {"VideoEncoderParamXml", 1872, "VideoEncoderParam", "VideoEncoderParam",
      VM_SAMPLE(VideoEncoderParam, r.setVideoEncoderType(11 + v); r.setEncodeTypeName("t2");
                r.setEncodeLevelList({-1, 2, 3}); r.getVideoEncoderParamItem().resize(1)),
      "<VideoEncoderParam VideoEncoderType=\"11\" EncodeTypeName=\"t2\" EncodeLevelList=\"-1,2,3\">\n"
      "\t<VideoEncoderParamItem>\n"
      "\t\t<VideoEncoderParamItem ResolutionId=\"0\" Name=\"\" Width=\"0\" Hight=\"0\" MaxFrameRate=\"0\" "
      "MinFrameRate=\"0\" BitRateTypeList=\"\" MaxBitRate=\"0\" MinBitRate=\"0\" MaxQuality=\"0\" "
      "MinQuality=\"0\" MaxIFrameInterval=\"0\" MinIFrameInterval=\"0\" />\n"
      "\t</VideoEncoderParamItem>\n"
      "</VideoEncoderParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(VideoAbilityParamXml, VideoAbilityParam),
     {"VideoAbilityParamXml", 1874, "VideoAbilityParam", "VideoAbilityParam",
      VM_SAMPLE(VideoAbilityParam, r.setChannelId(11 + v); r.getBaseStreamList().resize(1);
                r.getSVCStreamAbilityList().resize(1)),
      "<VideoAbilityParam ChannelId=\"11\">\n"
      "\t<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
      "\t\t<ROILevelQPList />\n"
      "\t</ROIAbility>\n"
      "\t<BaseStreamList>\n"
      "\t\t<BaseStream StreamID=\"0\">\n"
      "\t\t\t<VideoEncoderParamList />\n"
      "\t\t</BaseStream>\n"
      "\t</BaseStreamList>\n"
      "\t<SVCStreamAbilityList>\n"
      "\t\t<SVCStreamAbility StreamId=\"0\" SourceStreamId=\"\" Divisor=\"\" />\n"
      "\t</SVCStreamAbilityList>\n"
      "</VideoAbilityParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(MagnifyPTSpeedParamXml, MagnifyPTSpeedParam),
     {"MagnifyPTSpeedParamXml", 1879, "MagnifyPTSpeedParam", "MagnifyPTSpeedParam",
      VM_SAMPLE(MagnifyPTSpeedParam, r.setMagnify(11 + v); r.getPTZStageToSpeedParamList().resize(1)),
      "<MagnifyPTSpeedParam Magnify=\"11\">\n"
      "\t<PTZStageToSpeedParamList>\n"
      "\t\t<PTZStageToSpeedParam Stage=\"0\" PanSpeed=\"0\" TiltSpeed=\"0\" />\n"
      "\t</PTZStageToSpeedParamList>\n"
      "</MagnifyPTSpeedParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(PTSpeedTableXml, PTSpeedTable),
     {"PTSpeedTableXml", 1880, "PTSpeedTable", "PTSpeedTable",
      VM_SAMPLE(PTSpeedTable, r.setSpeedType(11 + v); r.getMagnifyPTSpeedParamList().resize(1)),
      "<PTSpeedTable SpeedType=\"11\">\n"
      "\t<MagnifyPTSpeedParamList>\n"
      "\t\t<MagnifyPTSpeedParam Magnify=\"0\">\n"
      "\t\t\t<PTZStageToSpeedParamList />\n"
      "\t\t</MagnifyPTSpeedParam>\n"
      "\t</MagnifyPTSpeedParamList>\n"
      "</PTSpeedTable>\n",
      "", ""}},
    {VM_NESTED_MAPPER(TiltAngleDisplayParamXml, TiltAngleDisplayParam),
     {"TiltAngleDisplayParamXml", 1881, "TiltAngleDisplayParam", "TiltAngleDisplayParam",
      VM_SAMPLE(TiltAngleDisplayParam, r.setMotorTiltMinAngle(11 + v); r.setMotorTiltMaxAngle(12);
                r.setDisplayTiltMinAngle(13); r.setDisplayTiltMaxAngle(14)),
      "<TiltAngleDisplayParam MotorTiltMinAngle=\"11\" MotorTiltMaxAngle=\"12\" DisplayTiltMinAngle=\"13\" "
      "DisplayTiltMaxAngle=\"14\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VerticalMaxPositionParamXml, VerticalMaxPositionParam),
     {"VerticalMaxPositionParamXml", 1882, "VerticalMaxPositionParam", "VerticalMaxPositionParam",
      VM_SAMPLE(VerticalMaxPositionParam, r.setVerticalMaxPositionMost(11 + v);
                r.setVerticalMaxPositionMore(12)),
      "<VerticalMaxPositionParam VerticalMaxPositionMost=\"11\" VerticalMaxPositionMore=\"12\" />\n", "",
      ""}},
    {VM_NESTED_MAPPER(PresetPosAbilityParamXml, PresetPosAbilityParam),
     {"PresetPosAbilityParamXml", 1883, "PresetPosAbilityParam", "PresetPosAbilityParam",
      VM_SAMPLE(PresetPosAbilityParam, r.setIDRangeFrom(11 + v); r.setIDRangeTo(12); r.setMaxPresetNum(13);
                r.setEnable(true)),
      "<PresetPosAbilityParam IDRangeFrom=\"11\" IDRangeTo=\"12\" MaxPresetNum=\"13\" Enable=\"true\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(GuardPosAbilityParamXml, GuardPosAbilityParam),
     {"GuardPosAbilityParamXml", 1884, "GuardPosAbilityParam", "GuardPosAbilityParam",
      VM_SAMPLE(GuardPosAbilityParam, r.setEnable(true)), "<GuardPosAbilityParam Enable=\"true\" />\n", "",
      ""}},
    {VM_NESTED_MAPPER(InfraredLampAbilityParamXml, InfraredLampAbilityParam),
     {"InfraredLampAbilityParamXml", 1885, "InfraredLampAbilityParam", "InfraredLampAbilityParam",
      VM_SAMPLE(InfraredLampAbilityParam, r.setEnable(true)),
      "<InfraredLampAbilityParam Enable=\"true\" />\n", "", ""}},
    {VM_NESTED_MAPPER(DueNorthAbilityParamXml, DueNorthAbilityParam),
     {"DueNorthAbilityParamXml", 1886, "DueNorthAbilityParam", "DueNorthAbilityParam",
      VM_SAMPLE(DueNorthAbilityParam, r.setEnable(true)), "<DueNorthAbilityParam Enable=\"true\" />\n", "",
      ""}},
    {VM_NESTED_MAPPER(TimerAbilityParamXml, TimerAbilityParam),
     {"TimerAbilityParamXml", 1887, "TimerAbilityParam", "TimerAbilityParam",
      VM_SAMPLE(TimerAbilityParam, r.setEnable(true)), "<TimerAbilityParam Enable=\"true\" />\n", "", ""}},
    {VM_NESTED_MAPPER(ThreeDimensionalPositionAbilityParamXml, ThreeDimensionalPositionAbilityParam),
     {"ThreeDimensionalPositionAbilityParamXml", 1888, "ThreeDimensionalPositionAbilityParam",
      "ThreeDimensionalPositionAbilityParam",
      VM_SAMPLE(ThreeDimensionalPositionAbilityParam, r.setEnable(true)),
      "<ThreeDimensionalPositionAbilityParam Enable=\"true\" />\n", "", ""}},
    {VM_NESTED_MAPPER(VideoCaptureParamXml, VideoCaptureParam),
     {"VideoCaptureParamXml", 1969, "VideoCaptureParam", "VideoCaptureParam",
      VM_SAMPLE(VideoCaptureParam, r.setCaptureId(11 + v); r.setResolutionId(12); r.setInterlace(13);
                r.setDeviceName("t4"); r.setVIPId(15); r.setBufferNumber(16)),
      "<VideoCaptureParam CaptureId=\"11\" ResolutionId=\"12\" Interlace=\"13\" DeviceName=\"t4\" "
      "VIPId=\"15\" BufferNumber=\"16\" />\n",
      "", ""}},
};
} // namespace

VM_CATALOGUE_SUITE(Stream, kRows, kStreamXmlGroup)
VM_NESTED_CATALOGUE_SUITE(StreamNested, kNestedRows)
