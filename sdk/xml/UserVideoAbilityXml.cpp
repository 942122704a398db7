#include "xml/UserVideoAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/StreamQualitySharedRecords.h"

#include "xml/MediaAbilityXml.h"
#include "xml/OcclusionDetectionXml.h"
#include "xml/ROIColorResolutionXml.h"
#include "xml/RecorderChannelXml.h"
#include "xml/SnapshotSettingXml.h"
#include "xml/StreamResolutionXml.h"
#include "xml/SystemUserSVCXml.h"
#include "xml/VideoCapabilityConfigXml.h"
#include "xml/VideoDeviceInfoXml.h"
#include "xml/VideoOutputOSDXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kUserVideoParamRows[] = {
    xmlAttr("CameraId", &UserVideoParam::getCameraId, &UserVideoParam::setCameraId),
    xmlAttr("AudioChannelId", &UserVideoParam::getAudioChannelId, &UserVideoParam::setAudioChannelId),
    xmlAttr("Version", &UserVideoParam::getVersion, &UserVideoParam::setVersion),
    xmlRecord<VideoSystemParamXml, UserVideoParam, &UserVideoParam::getVideoSystemParam,
              &UserVideoParam::setVideoSystemParam>("VideoSystemParam"),
    xmlRecord<SnapShotConfigXml, UserVideoParam, &UserVideoParam::getSnapShotConfig,
              &UserVideoParam::setSnapShotConfig>("SnapShotConfig"),
    xmlRecord<VideoDisplayConfigureXml, UserVideoParam, &UserVideoParam::getVideoDisplayConfigure,
              &UserVideoParam::setVideoDisplayConfigure>("VideoDisplayConfigure"),
    xmlRecord<BlindAbilityConfigureXml, UserVideoParam, &UserVideoParam::getBlindAbilityConfigure,
              &UserVideoParam::setBlindAbilityConfigure>("BlindAbilityConfigure"),
    xmlRecord<MotionDetectionAbilityConfigureXml, UserVideoParam,
              &UserVideoParam::getMotionDetectionAbilityConfigure,
              &UserVideoParam::setMotionDetectionAbilityConfigure>("MotionDetectionAbilityConfigure"),
    xmlList<VideoCaptureParamXml, UserVideoParam, &UserVideoParam::getVideoCaptureParamList,
            &UserVideoParam::setVideoCaptureParamList>("VideoCaptureParamList"),
    xmlList<StreamConfigureXml, UserVideoParam, &UserVideoParam::getStreamConfigureList,
            &UserVideoParam::setStreamConfigureList>("StreamConfigureList"),
    xmlList<ROIConfigureXml, UserVideoParam, &UserVideoParam::getROIConfigureList,
            &UserVideoParam::setROIConfigureList>("ROIConfigureList"),
    xmlList<SVCStreamParamXml, UserVideoParam, &UserVideoParam::getSVCStreamParamList,
            &UserVideoParam::setSVCStreamParamList>("SVCStreamParamList"),
    xmlRecord<OSDUserParamXml, UserVideoParam, &UserVideoParam::getOSDUserParam,
              &UserVideoParam::setOSDUserParam>("OSDUserParam"),
};
constexpr VM_XML_TABLE(kUserVideoParamXml, "UserVideoParamXml", UserVideoParam, "UserVideoParam",
                       kUserVideoParamRows);

constexpr XmlRow kAVAbilityRows[] = {
    xmlAttr("Version", &AVAbility::getVersion, &AVAbility::setVersion),
    xmlAttr("ResetFlag", &AVAbility::getResetFlag, &AVAbility::setResetFlag),
    xmlAttr("CameraId", &AVAbility::getCameraId, &AVAbility::setCameraId),
    xmlList<AudioEncodeTypeParamXml, AVAbility, &AVAbility::getAudioEncodeTypeParamList,
            &AVAbility::setAudioEncodeTypeParamList>("AudioEncodeTypeParamList"),
    xmlList<AudioDecodeTypeParamXml, AVAbility, &AVAbility::getAudioDecodeTypeParamList,
            &AVAbility::setAudioDecodeTypeParamList>("AudioDecodeTypeParamList"),
    xmlRecord<VideoOutAbilityXml, AVAbility, &AVAbility::getVideoOutAbility, &AVAbility::setVideoOutAbility>(
        "VideoOutAbility"),
    xmlList<SourceResolutionAbilityXml, AVAbility, &AVAbility::getSourceResolutionAbilityList,
            &AVAbility::setSourceResolutionAbilityList>("SourceResolutionAbilityList"),
    xmlList<StreamEncodeAbilityXml, AVAbility, &AVAbility::getStreamEncodeAbilityList,
            &AVAbility::setStreamEncodeAbilityList>("StreamEncodeAbilityList"),
    xmlRecord<ROIAbilityXml, AVAbility, &AVAbility::getROIAbility, &AVAbility::setROIAbility>("ROIAbility"),
    xmlList<SVCStreamAbilityXml, AVAbility, &AVAbility::getSVCStreamAbilityList,
            &AVAbility::setSVCStreamAbilityList>("SVCStreamAbilityList"),
    xmlRecord<UserVideoParamXml, AVAbility, &AVAbility::getUserVideoParam, &AVAbility::setUserVideoParam>(
        "UserVideoParam"),
};
constexpr VM_XML_TABLE(kAVAbilityXml, "AVAbilityXml", AVAbility, "AVAbility", kAVAbilityRows);

constexpr XmlRow kVideoAbilityParamRows[] = {
    xmlAttr("ChannelId", &VideoAbilityParam::getChannelId, &VideoAbilityParam::setChannelId),
    xmlRecord<ROIAbilityXml, VideoAbilityParam, &VideoAbilityParam::getROIAbility,
              &VideoAbilityParam::setROIAbility>("ROIAbility"),
    xmlList<BaseStreamXml, VideoAbilityParam, &VideoAbilityParam::getBaseStreamList,
            &VideoAbilityParam::setBaseStreamList>("BaseStreamList"),
    xmlList<SVCStreamAbilityXml, VideoAbilityParam, &VideoAbilityParam::getSVCStreamAbilityList,
            &VideoAbilityParam::setSVCStreamAbilityList>("SVCStreamAbilityList"),
};
constexpr VM_XML_TABLE(kVideoAbilityParamXml, "VideoAbilityParamXml", VideoAbilityParam, "VideoAbilityParam",
                       kVideoAbilityParamRows);

constexpr XmlRow kVideoCaptureParamRows[] = {
    xmlAttr("CaptureId", &VideoCaptureParam::getCaptureId, &VideoCaptureParam::setCaptureId),
    xmlAttr("ResolutionId", &VideoCaptureParam::getResolutionId, &VideoCaptureParam::setResolutionId),
    xmlAttr("Interlace", &VideoCaptureParam::getInterlace, &VideoCaptureParam::setInterlace),
    xmlAttr("DeviceName", &VideoCaptureParam::getDeviceName, &VideoCaptureParam::setDeviceName),
    xmlAttr("VIPId", &VideoCaptureParam::getVIPId, &VideoCaptureParam::setVIPId),
    xmlAttr("BufferNumber", &VideoCaptureParam::getBufferNumber, &VideoCaptureParam::setBufferNumber),
};
constexpr VM_XML_TABLE(kVideoCaptureParamXml, "VideoCaptureParamXml", VideoCaptureParam, "VideoCaptureParam",
                       kVideoCaptureParamRows);

constexpr XmlRow kAudioEncodeTypeParamRows[] = {
    xmlAttr("Id", &AudioEncodeTypeParam::getId, &AudioEncodeTypeParam::setId),
    xmlAttr("Type", &AudioEncodeTypeParam::getType, &AudioEncodeTypeParam::setType),
    xmlAttr("Mode", &AudioEncodeTypeParam::getMode, &AudioEncodeTypeParam::setMode),
    xmlAttr("Description", &AudioEncodeTypeParam::getDescription, &AudioEncodeTypeParam::setDescription),
};
constexpr VM_XML_TABLE(kAudioEncodeTypeParamXml, "AudioEncodeTypeParamXml", AudioEncodeTypeParam,
                       "AudioEncodeTypeParam", kAudioEncodeTypeParamRows);

constexpr XmlRow kAudioDecodeTypeParamRows[] = {
    xmlAttr("Id", &AudioDecodeTypeParam::getId, &AudioDecodeTypeParam::setId),
    xmlAttr("Type", &AudioDecodeTypeParam::getType, &AudioDecodeTypeParam::setType),
    xmlAttr("Mode", &AudioDecodeTypeParam::getMode, &AudioDecodeTypeParam::setMode),
    xmlAttr("Description", &AudioDecodeTypeParam::getDescription, &AudioDecodeTypeParam::setDescription),
};
constexpr VM_XML_TABLE(kAudioDecodeTypeParamXml, "AudioDecodeTypeParamXml", AudioDecodeTypeParam,
                       "AudioDecodeTypeParam", kAudioDecodeTypeParamRows);

constexpr XmlRow kSVCStreamAbilityRows[] = {
    xmlAttr("StreamId", &SVCStreamAbility::getStreamId, &SVCStreamAbility::setStreamId),
    xmlAttr("SourceStreamId", &SVCStreamAbility::getSourceStreamId, &SVCStreamAbility::setSourceStreamId),
    xmlAttr("Divisor", &SVCStreamAbility::getDivisor, &SVCStreamAbility::setDivisor),
};
constexpr VM_XML_TABLE(kSVCStreamAbilityXml, "SVCStreamAbilityXml", SVCStreamAbility, "SVCStreamAbility",
                       kSVCStreamAbilityRows);

constexpr XmlRow kStreamEncodeAbilityItemRows[] = {
    xmlAttr("VideoEncoderType", &StreamEncodeAbilityItem::getVideoEncoderType,
            &StreamEncodeAbilityItem::setVideoEncoderType),
    xmlAttr("ResolutionId", &StreamEncodeAbilityItem::getResolutionId,
            &StreamEncodeAbilityItem::setResolutionId),
};
constexpr VM_XML_TABLE(kStreamEncodeAbilityItemXml, "StreamEncodeAbilityItemXml", StreamEncodeAbilityItem,
                       "StreamEncodeAbilityItem", kStreamEncodeAbilityItemRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(UserVideoParamXml, kUserVideoParamXml)
VM_TABLE_MAPPER_DEFINE(AVAbilityXml, kAVAbilityXml)
VM_TABLE_MAPPER_DEFINE(VideoAbilityParamXml, kVideoAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(VideoCaptureParamXml, kVideoCaptureParamXml)
VM_TABLE_MAPPER_DEFINE(AudioEncodeTypeParamXml, kAudioEncodeTypeParamXml)
VM_TABLE_MAPPER_DEFINE(AudioDecodeTypeParamXml, kAudioDecodeTypeParamXml)
VM_TABLE_MAPPER_DEFINE(SVCStreamAbilityXml, kSVCStreamAbilityXml)
VM_TABLE_MAPPER_DEFINE(StreamEncodeAbilityItemXml, kStreamEncodeAbilityItemXml)
