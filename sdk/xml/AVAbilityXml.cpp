#include "xml/AVAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"

#include "xml/ROIColorResolutionXml.h"
#include "xml/StreamResolutionXml.h"
#include "xml/UserVideoAbilityXml.h"
#include "xml/VideoCapabilityConfigXml.h"
#include "xml/VideoOutputOSDXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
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
} // namespace

VM_TABLE_MAPPER_DEFINE(AVAbilityXml, kAVAbilityXml)
VM_TABLE_MAPPER_DEFINE(VideoAbilityParamXml, kVideoAbilityParamXml)
