#include "xml/StreamResolutionXml.h"

#include "domain/TableMapper.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamQualityRecords.h"

#include "xml/UserVideoAbilityXml.h"
#include "xml/VideoSystemXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kStreamlInfoRows[] = {
    xmlAttr("ChannelId", &StreamlInfo::getChannelId, &StreamlInfo::setChannelId),
    xmlAttr("StreamId", &StreamlInfo::getStreamId, &StreamlInfo::setStreamId),
};
constexpr VM_XML_TABLE(kStreamlInfoXml, "StreamlInfoXml", StreamlInfo, "StreamlInfo", kStreamlInfoRows);

constexpr XmlRow kStreamEncodeAbilityRows[] = {
    xmlAttr("StreamId", &StreamEncodeAbility::getStreamId, &StreamEncodeAbility::setStreamId),
    xmlList<StreamEncodeAbilityItemXml, StreamEncodeAbility,
            &StreamEncodeAbility::getStreamEncodeAbilityItemList,
            &StreamEncodeAbility::setStreamEncodeAbilityItemList>("StreamEncodeAbilityItemList"),
};
constexpr VM_XML_TABLE(kStreamEncodeAbilityXml, "StreamEncodeAbilityXml", StreamEncodeAbility,
                       "StreamEncodeAbility", kStreamEncodeAbilityRows);

constexpr XmlRow kStreamConfigureRows[] = {
    xmlAttr("StreamId", &StreamConfigure::getStreamId, &StreamConfigure::setStreamId),
    xmlAttr("StreamName", &StreamConfigure::getStreamName, &StreamConfigure::setStreamName),
    xmlAttr("VideoWidth", &StreamConfigure::getVideoWidth, &StreamConfigure::setVideoWidth),
    xmlAttr("VideoHeight", &StreamConfigure::getVideoHeight, &StreamConfigure::setVideoHeight),
    xmlAttr("FrameRate", &StreamConfigure::getFrameRate, &StreamConfigure::setFrameRate),
    xmlAttr("BitRateType", &StreamConfigure::getBitRateType, &StreamConfigure::setBitRateType),
    xmlAttr("BitRate", &StreamConfigure::getBitRate, &StreamConfigure::setBitRate),
    xmlAttr("Quality", &StreamConfigure::getQuality, &StreamConfigure::setQuality),
    xmlAttr("IFrameInterval", &StreamConfigure::getIFrameInterval, &StreamConfigure::setIFrameInterval),
    xmlAttr("IFrameIntervalUnit", &StreamConfigure::getIFrameIntervalUnit,
            &StreamConfigure::setIFrameIntervalUnit),
    xmlAttr("VideoEncoderType", &StreamConfigure::getVideoEncoderType, &StreamConfigure::setVideoEncoderType),
    xmlAttr("VideoEncodeLevel", &StreamConfigure::getVideoEncodeLevel, &StreamConfigure::setVideoEncodeLevel),
    xmlAttr("AudioEncoderType", &StreamConfigure::getAudioEncoderType, &StreamConfigure::setAudioEncoderType),
    xmlAttr("ResolutionId", &StreamConfigure::getResolutionId, &StreamConfigure::setResolutionId),
};
constexpr VM_XML_TABLE(kStreamConfigureXml, "StreamConfigureXml", StreamConfigure, "StreamConfigure",
                       kStreamConfigureRows);

constexpr XmlRow kSpecialCustomRows[] = {
    xmlAttr("DispalyInfoShowFlag", &SpecialCustom::getDispalyInfoShowFlag,
            &SpecialCustom::setDispalyInfoShowFlag),
    xmlAttr("StreamNameShowFlag", &SpecialCustom::getStreamNameShowFlag,
            &SpecialCustom::setStreamNameShowFlag),
    xmlAttr("EncodeTypeShowFlag", &SpecialCustom::getEncodeTypeShowFlag,
            &SpecialCustom::setEncodeTypeShowFlag),
    xmlAttr("ResolutionNameShowFlag", &SpecialCustom::getResolutionNameShowFlag,
            &SpecialCustom::setResolutionNameShowFlag),
    xmlAttr("FrameRateShowFlag", &SpecialCustom::getFrameRateShowFlag, &SpecialCustom::setFrameRateShowFlag),
    xmlAttr("BitRateShowFlag", &SpecialCustom::getBitRateShowFlag, &SpecialCustom::setBitRateShowFlag),
};
constexpr VM_XML_TABLE(kSpecialCustomXml, "SpecialCustomXml", SpecialCustom, "SpecialCustom",
                       kSpecialCustomRows);

constexpr XmlRow kSpacePolicyRows[] = {
    xmlAttr("CameraId", &SpacePolicy::getCameraId, &SpacePolicy::setCameraId),
    xmlAttr("MaxDiskSize", &SpacePolicy::getMaxDiskSize, &SpacePolicy::setMaxDiskSize),
    xmlAttr("ScheduleRecordDiskSizePercent", &SpacePolicy::getScheduleRecordDiskSizePercent,
            &SpacePolicy::setScheduleRecordDiskSizePercent),
    xmlAttr("AlarmRecordDiskSizePercent", &SpacePolicy::getAlarmRecordDiskSizePercent,
            &SpacePolicy::setAlarmRecordDiskSizePercent),
};
constexpr VM_XML_TABLE(kSpacePolicyXml, "SpacePolicyXml", SpacePolicy, "SpacePolicy", kSpacePolicyRows);

constexpr XmlRow kSourceResolutionAbilityRows[] = {
    xmlAttr("ResolutionId", &SourceResolutionAbility::getResolutionId,
            &SourceResolutionAbility::setResolutionId),
    xmlAttr("SourceResolutionId", &SourceResolutionAbility::getSourceResolutionId,
            &SourceResolutionAbility::setSourceResolutionId),
    xmlAttr("Mode", &SourceResolutionAbility::getMode, &SourceResolutionAbility::setMode),
};
constexpr VM_XML_TABLE(kSourceResolutionAbilityXml, "SourceResolutionAbilityXml", SourceResolutionAbility,
                       "SourceResolutionAbility", kSourceResolutionAbilityRows);

constexpr XmlRow kSourceResolutionRows[] = {
    xmlAttr("CameraId", &SourceResolution::getCameraId, &SourceResolution::setCameraId),
    xmlRecord<VideoSystemXml, SourceResolution, &SourceResolution::getVideoSystem,
              &SourceResolution::setVideoSystem>("VideoSystem"),
    xmlRecord<VideoResolutionXml, SourceResolution, &SourceResolution::getVideoResolution,
              &SourceResolution::setVideoResolution>("VideoResolution"),
};
constexpr VM_XML_TABLE(kSourceResolutionXml, "SourceResolutionXml", SourceResolution, "SourceResolution",
                       kSourceResolutionRows);

constexpr XmlRow kZQStringRows[] = {
    xmlAttr("String", &ZQString::getString, &ZQString::setString),
};
constexpr VM_XML_TABLE(kZQStringXml, "ZQStringXml", ZQString, "ZQString", kZQStringRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(StreamlInfoXml, kStreamlInfoXml)
VM_TABLE_MAPPER_DEFINE(StreamEncodeAbilityXml, kStreamEncodeAbilityXml)
VM_TABLE_MAPPER_DEFINE(StreamConfigureXml, kStreamConfigureXml)
VM_TABLE_MAPPER_DEFINE(SpecialCustomXml, kSpecialCustomXml)
VM_TABLE_MAPPER_DEFINE(SpacePolicyXml, kSpacePolicyXml)
VM_TABLE_MAPPER_DEFINE(SourceResolutionAbilityXml, kSourceResolutionAbilityXml)
VM_TABLE_MAPPER_DEFINE(SourceResolutionXml, kSourceResolutionXml)
VM_TABLE_MAPPER_DEFINE(ZQStringXml, kZQStringXml)
