// The catalogue of the stream, OSD and ROI, video and audio ability and PTZ ability mappers: one
// row per mapper, checked by the shared suite (CatalogueSuite.h).
// The rows live in support/StreamCatalogueRows.cpp; the nested-only rows are here.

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
#include "sdk/xml/CatalogueSuite.h"
#include "support/CatalogueRows.h"
#include "xml/AVAbilityXml.h"
#include "xml/PTZAbilityItemXml.h"
#include "xml/UserVideoAbilityXml.h"
#include "xml/VideoEncoderAbilityXml.h"

namespace {
const std::vector<CatalogueRow> &kRows = streamCatalogueRows();

// The mappers of records that travel only nested.
const NestedCatalogueRow kNestedRows[] = {
    {VM_NESTED_MAPPER(UserVideoParamXml, UserVideoParam),
     {"UserVideoParamXml", 58, "UserVideoParam", "UserVideoParam",
      VM_SAMPLE(UserVideoParam, r.setCameraId(11 + v); r.setAudioChannelId(12); r.setVersion(13);
                r.getVideoCaptureParamList().resize(1); r.getStreamConfigureList().resize(1);
                r.getROIConfigureList().resize(1); r.getSVCStreamParamList().resize(1)),
      "<UserVideoParam CameraId=\"11\" AudioChannelId=\"12\" Version=\"13\">\n"
      "\t<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n"
      "\t<SnapShotConfig SnapShotStreamId=\"0\" />\n"
      "\t<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" InputMode=\"0\" "
      "InterPolation=\"0\" DisplayVideoSystem=\"0\" HDMISupportFlag=\"false\" DigitaltoCVBSFlag=\"false\" "
      "VideoOutSwitchFlag=\"false\">\n"
      "\t\t<VideoDisplayDeviceInfoList />\n"
      "\t</VideoDisplayConfigure>\n"
      "\t<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" BlindType=\"0\" />\n"
      "\t<MotionDetectionAbilityConfigure MinSensitivity=\"0\" MaxSensitivity=\"0\" MaxWidthCellNumber=\"0\" "
      "MaxHeightCellNumber=\"0\" DefaultSensitivity=\"0\" DefaultWidthCellNumber=\"0\" "
      "DefaultHeightCellNumber=\"0\" />\n"
      "\t<VideoCaptureParamList>\n"
      "\t\t<VideoCaptureParam CaptureId=\"0\" ResolutionId=\"0\" Interlace=\"0\" DeviceName=\"\" VIPId=\"0\" "
      "BufferNumber=\"0\" />\n"
      "\t</VideoCaptureParamList>\n"
      "\t<StreamConfigureList>\n"
      "\t\t<StreamConfigure StreamId=\"0\" StreamName=\"\" VideoWidth=\"0\" VideoHeight=\"0\" "
      "FrameRate=\"0.000000\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" "
      "IFrameIntervalUnit=\"0\" VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" "
      "ResolutionId=\"0\" />\n"
      "\t</StreamConfigureList>\n"
      "\t<ROIConfigureList>\n"
      "\t\t<ROIConfigure StreamID=\"0\">\n"
      "\t\t\t<ROIInfoParamList />\n"
      "\t\t</ROIConfigure>\n"
      "\t</ROIConfigureList>\n"
      "\t<SVCStreamParamList>\n"
      "\t\t<SVCStreamParam SourceStreamID=\"0\" SVCStreamID=\"0\" FrameSkipInterval=\"0\" SVCStreamName=\"\" "
      "/>\n"
      "\t</SVCStreamParamList>\n"
      "\t<OSDUserParam CameraId=\"0\">\n"
      "\t\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
      "\t\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
      "\t\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
      "\t\t</OSDGlobalParam>\n"
      "\t\t<CanvasProperList />\n"
      "\t</OSDUserParam>\n"
      "</UserVideoParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(PTZOSDParamXml, PTZOSDParam),
     {"PTZOSDParamXml", 244, "PTZOSDParam", "PTZOSDParam",
      VM_SAMPLE(PTZOSDParam, r.setOSDType(11 + v); r.setShowTime(12); r.setX(13); r.setY(14)),
      "<PTZOSDParam OSDType=\"11\" ShowTime=\"12\" X=\"13\" Y=\"14\" />\n", "", ""}},
    {VM_NESTED_MAPPER(AVAbilityXml, AVAbility),
     {"AVAbilityXml", 1851, "AVAbility", "AVAbility",
      VM_SAMPLE(AVAbility, r.setVersion(11 + v); r.setResetFlag(true); r.setCameraId(13);
                r.getAudioEncodeTypeParamList().resize(1); r.getAudioDecodeTypeParamList().resize(1);
                r.getSourceResolutionAbilityList().resize(1); r.getStreamEncodeAbilityList().resize(1);
                r.getSVCStreamAbilityList().resize(1)),
      "<AVAbility Version=\"11\" ResetFlag=\"true\" CameraId=\"13\">\n"
      "\t<AudioEncodeTypeParamList>\n"
      "\t\t<AudioEncodeTypeParam Id=\"0\" Type=\"0\" Mode=\"0\" Description=\"\" />\n"
      "\t</AudioEncodeTypeParamList>\n"
      "\t<AudioDecodeTypeParamList>\n"
      "\t\t<AudioDecodeTypeParam Id=\"0\" Type=\"0\" Mode=\"0\" Description=\"\" />\n"
      "\t</AudioDecodeTypeParamList>\n"
      "\t<VideoOutAbility VideoOutConfigurable=\"false\" SupportVideoOut=\"false\" />\n"
      "\t<SourceResolutionAbilityList>\n"
      "\t\t<SourceResolutionAbility ResolutionId=\"0\" SourceResolutionId=\"0\" Mode=\"0\" />\n"
      "\t</SourceResolutionAbilityList>\n"
      "\t<StreamEncodeAbilityList>\n"
      "\t\t<StreamEncodeAbility StreamId=\"0\">\n"
      "\t\t\t<StreamEncodeAbilityItemList />\n"
      "\t\t</StreamEncodeAbility>\n"
      "\t</StreamEncodeAbilityList>\n"
      "\t<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
      "\t\t<ROILevelQPList />\n"
      "\t</ROIAbility>\n"
      "\t<SVCStreamAbilityList>\n"
      "\t\t<SVCStreamAbility StreamId=\"0\" SourceStreamId=\"\" Divisor=\"\" />\n"
      "\t</SVCStreamAbilityList>\n"
      "\t<UserVideoParam CameraId=\"0\" AudioChannelId=\"0\" Version=\"0\">\n"
      "\t\t<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n"
      "\t\t<SnapShotConfig SnapShotStreamId=\"0\" />\n"
      "\t\t<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" InputMode=\"0\" "
      "InterPolation=\"0\" DisplayVideoSystem=\"0\" HDMISupportFlag=\"false\" DigitaltoCVBSFlag=\"false\" "
      "VideoOutSwitchFlag=\"false\">\n"
      "\t\t\t<VideoDisplayDeviceInfoList />\n"
      "\t\t</VideoDisplayConfigure>\n"
      "\t\t<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" BlindType=\"0\" "
      "/>\n"
      "\t\t<MotionDetectionAbilityConfigure MinSensitivity=\"0\" MaxSensitivity=\"0\" "
      "MaxWidthCellNumber=\"0\" MaxHeightCellNumber=\"0\" DefaultSensitivity=\"0\" "
      "DefaultWidthCellNumber=\"0\" DefaultHeightCellNumber=\"0\" />\n"
      "\t\t<VideoCaptureParamList />\n"
      "\t\t<StreamConfigureList />\n"
      "\t\t<ROIConfigureList />\n"
      "\t\t<SVCStreamParamList />\n"
      "\t\t<OSDUserParam CameraId=\"0\">\n"
      "\t\t\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
      "\t\t\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
      "\t\t\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
      "\t\t\t</OSDGlobalParam>\n"
      "\t\t\t<CanvasProperList />\n"
      "\t\t</OSDUserParam>\n"
      "\t</UserVideoParam>\n"
      "</AVAbility>\n",
      "", ""}},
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
VM_NESTED_CATALOGUE_SUITE(StreamNested, kNestedRows, "Stream")
