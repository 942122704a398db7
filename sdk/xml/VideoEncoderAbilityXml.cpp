#include "xml/VideoEncoderAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AVAbilityTreeItemRecords.h"
#include "domain/records/DeviceConfigTreeStreamRecords.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kVideoEncoderAbilityParamRows[] = {
    xmlAttr("EncoderType", &VideoEncoderAbilityParam::getEncoderType,
            &VideoEncoderAbilityParam::setEncoderType),
    xmlAttr("VideoEncodeTotleAbility", &VideoEncoderAbilityParam::getVideoEncodeTotleAbility,
            &VideoEncoderAbilityParam::setVideoEncodeTotleAbility),
    xmlAttr("EncoderName", &VideoEncoderAbilityParam::getEncoderName,
            &VideoEncoderAbilityParam::setEncoderName),
    xmlJoinedInts("EncodeLevelList", &VideoEncoderAbilityParam::getEncodeLevelList,
                  &VideoEncoderAbilityParam::setEncodeLevelList),
    xmlList<VideoEncoderParamItemXml, VideoEncoderAbilityParam,
            &VideoEncoderAbilityParam::getVideoEncoderParamItemList,
            &VideoEncoderAbilityParam::setVideoEncoderParamItemList>("VideoEncoderParamItemList"),
};
constexpr VM_XML_TABLE(kVideoEncoderAbilityParamXml, "VideoEncoderAbilityParamXml", VideoEncoderAbilityParam,
                       "VideoEncoderAbilityParam", kVideoEncoderAbilityParamRows);

constexpr XmlRow kVideoEncoderParamRows[] = {
    xmlAttr("VideoEncoderType", &VideoEncoderParam::getVideoEncoderType,
            &VideoEncoderParam::setVideoEncoderType),
    xmlAttr("EncodeTypeName", &VideoEncoderParam::getEncodeTypeName, &VideoEncoderParam::setEncodeTypeName),
    xmlJoinedInts("EncodeLevelList", &VideoEncoderParam::getEncodeLevelList,
                  &VideoEncoderParam::setEncodeLevelList),
    xmlList<VideoEncoderParamItemXml, VideoEncoderParam, &VideoEncoderParam::getVideoEncoderParamItem,
            &VideoEncoderParam::setVideoEncoderParamItem>("VideoEncoderParamItem"),
};
constexpr VM_XML_TABLE(kVideoEncoderParamXml, "VideoEncoderParamXml", VideoEncoderParam, "VideoEncoderParam",
                       kVideoEncoderParamRows);

constexpr XmlRow kVideoEncoderParamItemRows[] = {
    xmlAttr("ResolutionId", &VideoEncoderParamItem::getResolutionId, &VideoEncoderParamItem::setResolutionId),
    xmlAttr("Name", &VideoEncoderParamItem::getName, &VideoEncoderParamItem::setName),
    xmlAttr("Width", &VideoEncoderParamItem::getWidth, &VideoEncoderParamItem::setWidth),
    xmlAttr("Hight", &VideoEncoderParamItem::getHight, &VideoEncoderParamItem::setHight),
    xmlAttr("MaxFrameRate", &VideoEncoderParamItem::getMaxFrameRate, &VideoEncoderParamItem::setMaxFrameRate),
    xmlAttr("MinFrameRate", &VideoEncoderParamItem::getMinFrameRate, &VideoEncoderParamItem::setMinFrameRate),
    xmlAttr("BitRateTypeList", &VideoEncoderParamItem::getBitRateTypeList,
            &VideoEncoderParamItem::setBitRateTypeList),
    xmlAttr("MaxBitRate", &VideoEncoderParamItem::getMaxBitRate, &VideoEncoderParamItem::setMaxBitRate),
    xmlAttr("MinBitRate", &VideoEncoderParamItem::getMinBitRate, &VideoEncoderParamItem::setMinBitRate),
    xmlAttr("MaxQuality", &VideoEncoderParamItem::getMaxQuality, &VideoEncoderParamItem::setMaxQuality),
    xmlAttr("MinQuality", &VideoEncoderParamItem::getMinQuality, &VideoEncoderParamItem::setMinQuality),
    xmlAttr("MaxIFrameInterval", &VideoEncoderParamItem::getMaxIFrameInterval,
            &VideoEncoderParamItem::setMaxIFrameInterval),
    xmlAttr("MinIFrameInterval", &VideoEncoderParamItem::getMinIFrameInterval,
            &VideoEncoderParamItem::setMinIFrameInterval),
};
constexpr VM_XML_TABLE(kVideoEncoderParamItemXml, "VideoEncoderParamItemXml", VideoEncoderParamItem,
                       "VideoEncoderParamItem", kVideoEncoderParamItemRows);

constexpr XmlRow kVideoResolutionAbilityParamRows[] = {
    xmlAttr("ResolutionId", &VideoResolutionAbilityParam::getResolutionId,
            &VideoResolutionAbilityParam::setResolutionId),
    xmlList<VideoResolutionAbilityParamItemXml, VideoResolutionAbilityParam,
            &VideoResolutionAbilityParam::getVideoResolutionAbilityParamItemList,
            &VideoResolutionAbilityParam::setVideoResolutionAbilityParamItemList>(
        "VideoResolutionAbilityParamItemList"),
};
constexpr VM_XML_TABLE(kVideoResolutionAbilityParamXml, "VideoResolutionAbilityParamXml",
                       VideoResolutionAbilityParam, "VideoResolutionAbilityParam",
                       kVideoResolutionAbilityParamRows);

constexpr XmlRow kVideoResolutionAbilityParamItemRows[] = {
    xmlAttr("VideoSystem", &VideoResolutionAbilityParamItem::getVideoSystem,
            &VideoResolutionAbilityParamItem::setVideoSystem),
    xmlAttr("Name", &VideoResolutionAbilityParamItem::getName, &VideoResolutionAbilityParamItem::setName),
    xmlAttr("Width", &VideoResolutionAbilityParamItem::getWidth, &VideoResolutionAbilityParamItem::setWidth),
    xmlAttr("Height", &VideoResolutionAbilityParamItem::getHeight,
            &VideoResolutionAbilityParamItem::setHeight),
    xmlAttr("SourceFrameRate", &VideoResolutionAbilityParamItem::getSourceFrameRate,
            &VideoResolutionAbilityParamItem::setSourceFrameRate),
};
constexpr VM_XML_TABLE(kVideoResolutionAbilityParamItemXml, "VideoResolutionAbilityParamItemXml",
                       VideoResolutionAbilityParamItem, "VideoResolutionAbilityParamItem",
                       kVideoResolutionAbilityParamItemRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(VideoEncoderAbilityParamXml, kVideoEncoderAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(VideoEncoderParamXml, kVideoEncoderParamXml)
VM_TABLE_MAPPER_DEFINE(VideoEncoderParamItemXml, kVideoEncoderParamItemXml)
VM_TABLE_MAPPER_DEFINE(VideoResolutionAbilityParamXml, kVideoResolutionAbilityParamXml)
VM_TABLE_MAPPER_DEFINE(VideoResolutionAbilityParamItemXml, kVideoResolutionAbilityParamItemXml)
