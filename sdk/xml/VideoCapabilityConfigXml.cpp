#include "xml/VideoCapabilityConfigXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include "xml/AVAbilityXml.h"
#include "xml/ROIColorResolutionXml.h"
#include "xml/UserVideoAbilityXml.h"
#include "xml/VideoEncoderAbilityXml.h"
#include "xml/VideoSystemXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kVideoSystemParamRows[] = {
    xmlAttr("VideoSystemId", &VideoSystemParam::getVideoSystemId, &VideoSystemParam::setVideoSystemId),
    xmlAttr("Frequency", &VideoSystemParam::getFrequency, &VideoSystemParam::setFrequency),
};
constexpr VM_XML_TABLE(kVideoSystemParamXml, "VideoSystemParamXml", VideoSystemParam, "VideoSystemParam",
                       kVideoSystemParamRows);

constexpr XmlRow kUserVideoConfigRows[] = {
    xmlList<UserVideoParamXml, UserVideoConfig, &UserVideoConfig::getUserVideoParamList,
            &UserVideoConfig::setUserVideoParamList>("UserVideoParamList"),
};
constexpr VM_XML_TABLE(kUserVideoConfigXml, "UserVideoConfigXml", UserVideoConfig, "UserVideoConfig",
                       kUserVideoConfigRows);

constexpr XmlRow kAVAbilityConfigRows[] = {
    xmlList<AVAbilityXml, AVAbilityConfig, &AVAbilityConfig::getAVAbilityList,
            &AVAbilityConfig::setAVAbilityList>("AVAbilityList"),
};
constexpr VM_XML_TABLE(kAVAbilityConfigXml, "AVAbilityConfigXml", AVAbilityConfig, "AVAbilityConfig",
                       kAVAbilityConfigRows);

constexpr XmlRow kVideoEncoderAbilityConfigRows[] = {
    xmlAttr("Version", &VideoEncoderAbilityConfig::getVersion, &VideoEncoderAbilityConfig::setVersion),
    xmlAttr("ResetFlag", &VideoEncoderAbilityConfig::getResetFlag, &VideoEncoderAbilityConfig::setResetFlag),
    xmlList<VideoEncoderAbilityParamXml, VideoEncoderAbilityConfig,
            &VideoEncoderAbilityConfig::getVideoEncoderAbilityParamList,
            &VideoEncoderAbilityConfig::setVideoEncoderAbilityParamList>("VideoEncoderAbilityParamList"),
};
constexpr VM_XML_TABLE(kVideoEncoderAbilityConfigXml, "VideoEncoderAbilityConfigXml",
                       VideoEncoderAbilityConfig, "VideoEncoderAbilityConfig",
                       kVideoEncoderAbilityConfigRows);

constexpr XmlRow kVideoResolutionAbilityConfigRows[] = {
    xmlList<VideoSystemXml, VideoResolutionAbilityConfig, &VideoResolutionAbilityConfig::getVideoSystemList,
            &VideoResolutionAbilityConfig::setVideoSystemList>("VideoSystemList"),
    xmlList<VideoResolutionAbilityParamXml, VideoResolutionAbilityConfig,
            &VideoResolutionAbilityConfig::getVideoResolutionAbilityParamList,
            &VideoResolutionAbilityConfig::setVideoResolutionAbilityParamList>(
        "VideoResolutionAbilityParamList"),
};
constexpr VM_XML_TABLE(kVideoResolutionAbilityConfigXml, "VideoResolutionAbilityConfigXml",
                       VideoResolutionAbilityConfig, "VideoResolutionAbilityConfig",
                       kVideoResolutionAbilityConfigRows);

constexpr XmlRow kROILevelQPRows[] = {
    xmlAttr("Level", &ROILevelQP::getLevel, &ROILevelQP::setLevel),
    xmlAttr("QP", &ROILevelQP::getQP, &ROILevelQP::setQP),
};
constexpr VM_XML_TABLE(kROILevelQPXml, "ROILevelQPXml", ROILevelQP, "ROILevelQP", kROILevelQPRows);

constexpr XmlRow kOSDTypeRows[] = {
    xmlAttr("ID", &OSDType::getID, &OSDType::setID),
    xmlAttr("Name", &OSDType::getName, &OSDType::setName),
};
constexpr VM_XML_TABLE(kOSDTypeXml, "OSDTypeXml", OSDType, "OSDType", kOSDTypeRows);

constexpr XmlRow kMaxOpticalMagnificationParamRows[] = {
    xmlAttr("MaxOpticalMagnification", &MaxOpticalMagnificationParam::getMaxOpticalMagnification,
            &MaxOpticalMagnificationParam::setMaxOpticalMagnification),
    xmlAttr("MaxRealOpticalMagnification", &MaxOpticalMagnificationParam::getMaxRealOpticalMagnification,
            &MaxOpticalMagnificationParam::setMaxRealOpticalMagnification),
};
constexpr VM_XML_TABLE(kMaxOpticalMagnificationParamXml, "MaxOpticalMagnificationParamXml",
                       MaxOpticalMagnificationParam, "MaxOpticalMagnificationParam",
                       kMaxOpticalMagnificationParamRows);

constexpr XmlRow kBlindTypeAbilityRows[] = {
    xmlAttr("BlindType", &BlindTypeAbility::getBlindType, &BlindTypeAbility::setBlindType),
    xmlList<RGBColorXml, BlindTypeAbility, &BlindTypeAbility::getRGBColorList,
            &BlindTypeAbility::setRGBColorList>("RGBColorList"),
};
constexpr VM_XML_TABLE(kBlindTypeAbilityXml, "BlindTypeAbilityXml", BlindTypeAbility, "BlindTypeAbility",
                       kBlindTypeAbilityRows);

constexpr XmlRow kBaseStreamRows[] = {
    xmlAttr("StreamID", &BaseStream::getStreamID, &BaseStream::setStreamID),
    xmlList<VideoEncoderParamXml, BaseStream, &BaseStream::getVideoEncoderParamList,
            &BaseStream::setVideoEncoderParamList>("VideoEncoderParamList"),
};
constexpr VM_XML_TABLE(kBaseStreamXml, "BaseStreamXml", BaseStream, "BaseStream", kBaseStreamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(VideoSystemParamXml, kVideoSystemParamXml)
VM_TABLE_MAPPER_DEFINE(UserVideoConfigXml, kUserVideoConfigXml)
VM_TABLE_MAPPER_DEFINE(AVAbilityConfigXml, kAVAbilityConfigXml)
VM_TABLE_MAPPER_DEFINE(VideoEncoderAbilityConfigXml, kVideoEncoderAbilityConfigXml)
VM_TABLE_MAPPER_DEFINE(VideoResolutionAbilityConfigXml, kVideoResolutionAbilityConfigXml)
VM_TABLE_MAPPER_DEFINE(ROILevelQPXml, kROILevelQPXml)
VM_TABLE_MAPPER_DEFINE(OSDTypeXml, kOSDTypeXml)
VM_TABLE_MAPPER_DEFINE(MaxOpticalMagnificationParamXml, kMaxOpticalMagnificationParamXml)
VM_TABLE_MAPPER_DEFINE(BlindTypeAbilityXml, kBlindTypeAbilityXml)
VM_TABLE_MAPPER_DEFINE(BaseStreamXml, kBaseStreamXml)
