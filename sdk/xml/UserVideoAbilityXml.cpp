#include "xml/UserVideoAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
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
VM_TABLE_MAPPER_DEFINE(VideoCaptureParamXml, kVideoCaptureParamXml)
VM_TABLE_MAPPER_DEFINE(AudioEncodeTypeParamXml, kAudioEncodeTypeParamXml)
VM_TABLE_MAPPER_DEFINE(AudioDecodeTypeParamXml, kAudioDecodeTypeParamXml)
VM_TABLE_MAPPER_DEFINE(SVCStreamAbilityXml, kSVCStreamAbilityXml)
VM_TABLE_MAPPER_DEFINE(StreamEncodeAbilityItemXml, kStreamEncodeAbilityItemXml)
