#include "xml/AudioInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/MediaAbilityPTZRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Ability = AudioAbility;
constexpr XmlRow kAudioAbilityRows[] = {
    xmlAttr("InterPhoneFlag", &Ability::getInterPhoneFlag, &Ability::setInterPhoneFlag),
    xmlValues("AudioInTypeList", "AudioInType", &Ability::getAudioInTypeList, &Ability::setAudioInTypeList),
    xmlValues("AudioEncodeTypeList", "AudioEncodeType", &Ability::getAudioEncodeTypeList,
              &Ability::setAudioEncodeTypeList),
    xmlValues("AudioDecodeTypeList", "AudioDecodeType", &Ability::getAudioDecodeTypeList,
              &Ability::setAudioDecodeTypeList)};
constexpr VM_XML_TABLE(kAudioAbilityXml, "AudioAbilityXml", AudioAbility, "AudioAbility", kAudioAbilityRows);

using Decode = AudioDecodeType;
constexpr XmlRow kAudioDecodeTypeRows[] = {
    xmlAttr("AudioDecodeTypeId", &Decode::getAudioDecodeTypeId, &Decode::setAudioDecodeTypeId),
    xmlAttr("AudioDecodeTypeMode", &Decode::getAudioDecodeTypeMode, &Decode::setAudioDecodeTypeMode),
    xmlAttr("AudioDecodeTypeName", &Decode::getAudioDecodeTypeName, &Decode::setAudioDecodeTypeName)};
constexpr VM_XML_TABLE(kAudioDecodeTypeXml, "AudioDecodeTypeXml", AudioDecodeType, "AudioDecodeType",
                       kAudioDecodeTypeRows);

// The wave format header and encoder type of AudioInfo and AudioEncodeQuality.
template <class R>
constexpr XmlRow kAudioFormatRows[] = {
    xmlAttr("FormatTag", &R::getFormatTag, &R::setFormatTag),
    xmlAttr("Channels", &R::getChannels, &R::setChannels),
    xmlAttr("SamplesPerSec", &R::getSamplesPerSec, &R::setSamplesPerSec),
    xmlAttr("AvgBytesPerSec", &R::getAvgBytesPerSec, &R::setAvgBytesPerSec),
    xmlAttr("BlockAlign", &R::getBlockAlign, &R::setBlockAlign),
    xmlAttr("BitsPerSample", &R::getBitsPerSample, &R::setBitsPerSample),
    xmlAttr("CBSize", &R::getCBSize, &R::setCBSize),
    xmlAttr("EncodeType", &R::getEncodeType, &R::setEncodeType)};
constexpr VM_XML_TABLE(kAudioEncodeQualityXml, "AudioEncodeQualityXml", AudioEncodeQuality,
                       "AudioEncodeQuality", kAudioFormatRows<AudioEncodeQuality>);
constexpr VM_XML_TABLE(kAudioInfoXml, "AudioInfoXml", AudioInfo, "AudioInfo", kAudioFormatRows<AudioInfo>);

using Encode = AudioEncodeType;
constexpr XmlRow kAudioEncodeTypeRows[] = {
    xmlAttr("AudioEncodeTypeId", &Encode::getAudioEncodeTypeId, &Encode::setAudioEncodeTypeId),
    xmlAttr("AudioEncodeTypeMode", &Encode::getAudioEncodeTypeMode, &Encode::setAudioEncodeTypeMode),
    xmlAttr("AudioEncodeTypeName", &Encode::getAudioEncodeTypeName, &Encode::setAudioEncodeTypeName)};
constexpr VM_XML_TABLE(kAudioEncodeTypeXml, "AudioEncodeTypeXml", AudioEncodeType, "AudioEncodeType",
                       kAudioEncodeTypeRows);

using In = AudioInType;
constexpr XmlRow kAudioInTypeRows[] = {
    xmlAttr("AudioInTypeId", &In::getAudioInTypeId, &In::setAudioInTypeId),
    xmlAttr("AudioInTypeName", &In::getAudioInTypeName, &In::setAudioInTypeName),
    xmlAttr("AudioInVolMax", &In::getAudioInVolMax, &In::setAudioInVolMax).readAs(XmlRead::Optional),
    xmlAttr("AudioInVolMin", &In::getAudioInVolMin, &In::setAudioInVolMin).readAs(XmlRead::Optional)};
constexpr VM_XML_TABLE(kAudioInTypeXml, "AudioInTypeXml", AudioInType, "AudioInType", kAudioInTypeRows);

using Out = AudioOutType;
constexpr XmlRow kAudioOutTypeRows[] = {
    xmlAttr("AudioOutTypeId", &Out::getAudioOutTypeId, &Out::setAudioOutTypeId),
    xmlAttr("AudioOutTypeName", &Out::getAudioOutTypeName, &Out::setAudioOutTypeName),
    xmlAttr("AudioOutVolMax", &Out::getAudioOutVolMax, &Out::setAudioOutVolMax).readAs(XmlRead::Optional),
    xmlAttr("AudioOutVolMin", &Out::getAudioOutVolMin, &Out::setAudioOutVolMin).readAs(XmlRead::Optional)};
constexpr VM_XML_TABLE(kAudioOutTypeXml, "AudioOutTypeXml", AudioOutType, "AudioOutType", kAudioOutTypeRows);

// "AudioOutFlag" is written after the input type list; as an attribute it still stands in the
// start tag with the other two flags.
using Ex = AudioExAbility;
constexpr XmlRow kAudioExAbilityRows[] = {
    xmlAttr("InterPhoneFlag", &Ex::getInterPhoneFlag, &Ex::setInterPhoneFlag),
    xmlAttr("AudioInFlag", &Ex::getAudioInFlag, &Ex::setAudioInFlag),
    xmlList<AudioInTypeXml, Ex, &Ex::getAudioInTypeList, &Ex::setAudioInTypeList>("AudioInTypeList"),
    xmlAttr("AudioOutFlag", &Ex::getAudioOutFlag, &Ex::setAudioOutFlag),
    xmlList<AudioOutTypeXml, Ex, &Ex::getAudioOutTypeList, &Ex::setAudioOutTypeList>("AudioOutTypeList"),
    xmlList<AudioEncodeTypeXml, Ex, &Ex::getAudioEncodeTypeList, &Ex::setAudioEncodeTypeList>(
        "AudioEncodeTypeList"),
    xmlList<AudioDecodeTypeXml, Ex, &Ex::getAudioDecodeTypeList, &Ex::setAudioDecodeTypeList>(
        "AudioDecodeTypeList")};
constexpr VM_XML_TABLE(kAudioExAbilityXml, "AudioExAbilityXml", AudioExAbility, "AudioExAbility",
                       kAudioExAbilityRows);

using Multicast = AVStreamMulticastAddr;
constexpr XmlRow kAVStreamMulticastAddrRows[] = {
    xmlAttr("DeviceId", &Multicast::getDeviceId, &Multicast::setDeviceId),
    xmlAttr("ChannelId", &Multicast::getChannelId, &Multicast::setChannelId),
    xmlAttr("MulticastIP", &Multicast::getMulticastIP, &Multicast::setMulticastIP),
    xmlAttr("MulticastPort", &Multicast::getMulticastPort, &Multicast::setMulticastPort)};
constexpr VM_XML_TABLE(kAVStreamMulticastAddrXml, "AVStreamMulticastAddrXml", AVStreamMulticastAddr,
                       "AVStreamMulticastAddr", kAVStreamMulticastAddrRows);

using Stream = AVStreamParam;
constexpr XmlRow kAVStreamParamRows[] = {
    xmlAttr("ChannelId", &Stream::getChannelId, &Stream::setChannelId),
    xmlAttr("StreamId", &Stream::getStreamId, &Stream::setStreamId),
    xmlAttr("StreamName", &Stream::getStreamName, &Stream::setStreamName),
    xmlAttr("VideoHeight", &Stream::getVideoHeight, &Stream::setVideoHeight),
    xmlAttr("VideoWidth", &Stream::getVideoWidth, &Stream::setVideoWidth),
    xmlAttr("FrameRate", &Stream::getFrameRate, &Stream::setFrameRate),
    xmlAttr("BitRateType", &Stream::getBitRateType, &Stream::setBitRateType),
    xmlAttr("BitRate", &Stream::getBitRate, &Stream::setBitRate),
    xmlAttr("Quality", &Stream::getQuality, &Stream::setQuality),
    xmlAttr("IFrameInterval", &Stream::getIFrameInterval, &Stream::setIFrameInterval),
    xmlAttr("IFrameIntervalUnit", &Stream::getIFrameIntervalUnit, &Stream::setIFrameIntervalUnit),
    xmlAttr("VideoEncoderType", &Stream::getVideoEncoderType, &Stream::setVideoEncoderType),
    xmlAttr("VideoEncodeLevel", &Stream::getVideoEncodeLevel, &Stream::setVideoEncodeLevel),
    xmlAttr("AudioEncoderType", &Stream::getAudioEncoderType, &Stream::setAudioEncoderType)};
constexpr VM_XML_TABLE(kAVStreamParamXml, "AVStreamParamXml", AVStreamParam, "AVStreamParam",
                       kAVStreamParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(AudioAbilityXml, kAudioAbilityXml)
VM_TABLE_MAPPER_DEFINE(AudioDecodeTypeXml, kAudioDecodeTypeXml)
VM_TABLE_MAPPER_DEFINE(AudioEncodeQualityXml, kAudioEncodeQualityXml)
VM_TABLE_MAPPER_DEFINE(AudioEncodeTypeXml, kAudioEncodeTypeXml)
VM_TABLE_MAPPER_DEFINE(AudioExAbilityXml, kAudioExAbilityXml)
VM_TABLE_MAPPER_DEFINE(AudioInfoXml, kAudioInfoXml)
VM_TABLE_MAPPER_DEFINE(AudioInTypeXml, kAudioInTypeXml)
VM_TABLE_MAPPER_DEFINE(AudioOutTypeXml, kAudioOutTypeXml)
VM_TABLE_MAPPER_DEFINE(AVStreamMulticastAddrXml, kAVStreamMulticastAddrXml)
VM_TABLE_MAPPER_DEFINE(AVStreamParamXml, kAVStreamParamXml)
