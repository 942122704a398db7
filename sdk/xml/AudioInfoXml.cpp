#include "xml/AudioInfoXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Ability = AudioAbility;
const XmlRow kAudioAbilityRows[] = {
    xmlAttr("InterPhoneFlag", &Ability::getInterPhoneFlag, &Ability::setInterPhoneFlag),
    xmlValues("AudioInTypeList", "AudioInType", &Ability::getAudioInTypeList, &Ability::setAudioInTypeList),
    xmlValues("AudioEncodeTypeList", "AudioEncodeType", &Ability::getAudioEncodeTypeList,
              &Ability::setAudioEncodeTypeList),
    xmlValues("AudioDecodeTypeList", "AudioDecodeType", &Ability::getAudioDecodeTypeList,
              &Ability::setAudioDecodeTypeList)};
const VM_XML_TABLE(kAudioAbilityXml, "AudioAbilityXml", AudioAbility, "AudioAbility", kAudioAbilityRows);

using Decode = AudioDecodeType;
const XmlRow kAudioDecodeTypeRows[] = {
    xmlAttr("AudioDecodeTypeId", &Decode::getAudioDecodeTypeId, &Decode::setAudioDecodeTypeId),
    xmlAttr("AudioDecodeTypeMode", &Decode::getAudioDecodeTypeMode, &Decode::setAudioDecodeTypeMode),
    xmlAttr("AudioDecodeTypeName", &Decode::getAudioDecodeTypeName, &Decode::setAudioDecodeTypeName)};
const VM_XML_TABLE(kAudioDecodeTypeXml, "AudioDecodeTypeXml", AudioDecodeType, "AudioDecodeType",
                   kAudioDecodeTypeRows);

// The wave format header and encoder type of AudioInfo and AudioEncodeQuality.
template <class R> const XmlTable &audioFormatTable(const char *className, const char *itemName)
{
    static const XmlRow rows[] = {xmlAttr("FormatTag", &R::getFormatTag, &R::setFormatTag),
                                  xmlAttr("Channels", &R::getChannels, &R::setChannels),
                                  xmlAttr("SamplesPerSec", &R::getSamplesPerSec, &R::setSamplesPerSec),
                                  xmlAttr("AvgBytesPerSec", &R::getAvgBytesPerSec, &R::setAvgBytesPerSec),
                                  xmlAttr("BlockAlign", &R::getBlockAlign, &R::setBlockAlign),
                                  xmlAttr("BitsPerSample", &R::getBitsPerSample, &R::setBitsPerSample),
                                  xmlAttr("CBSize", &R::getCBSize, &R::setCBSize),
                                  xmlAttr("EncodeType", &R::getEncodeType, &R::setEncodeType)};
    static const VM_XML_TABLE(table, className, R, itemName, rows);
    return table;
}
const XmlTable &audioEncodeQualityTable()
{
    return audioFormatTable<AudioEncodeQuality>("AudioEncodeQualityXml", "AudioEncodeQuality");
}
const XmlTable &audioInfoTable()
{
    return audioFormatTable<AudioInfo>("AudioInfoXml", "AudioInfo");
}

using Encode = AudioEncodeType;
const XmlRow kAudioEncodeTypeRows[] = {
    xmlAttr("AudioEncodeTypeId", &Encode::getAudioEncodeTypeId, &Encode::setAudioEncodeTypeId),
    xmlAttr("AudioEncodeTypeMode", &Encode::getAudioEncodeTypeMode, &Encode::setAudioEncodeTypeMode),
    xmlAttr("AudioEncodeTypeName", &Encode::getAudioEncodeTypeName, &Encode::setAudioEncodeTypeName)};
const VM_XML_TABLE(kAudioEncodeTypeXml, "AudioEncodeTypeXml", AudioEncodeType, "AudioEncodeType",
                   kAudioEncodeTypeRows);

using In = AudioInType;
const XmlRow kAudioInTypeRows[] = {
    xmlAttr("AudioInTypeId", &In::getAudioInTypeId, &In::setAudioInTypeId),
    xmlAttr("AudioInTypeName", &In::getAudioInTypeName, &In::setAudioInTypeName),
    xmlAttr("AudioInVolMax", &In::getAudioInVolMax, &In::setAudioInVolMax).readAs(XmlRead::Optional),
    xmlAttr("AudioInVolMin", &In::getAudioInVolMin, &In::setAudioInVolMin).readAs(XmlRead::Optional)};
const VM_XML_TABLE(kAudioInTypeXml, "AudioInTypeXml", AudioInType, "AudioInType", kAudioInTypeRows);

using Out = AudioOutType;
const XmlRow kAudioOutTypeRows[] = {
    xmlAttr("AudioOutTypeId", &Out::getAudioOutTypeId, &Out::setAudioOutTypeId),
    xmlAttr("AudioOutTypeName", &Out::getAudioOutTypeName, &Out::setAudioOutTypeName),
    xmlAttr("AudioOutVolMax", &Out::getAudioOutVolMax, &Out::setAudioOutVolMax).readAs(XmlRead::Optional),
    xmlAttr("AudioOutVolMin", &Out::getAudioOutVolMin, &Out::setAudioOutVolMin).readAs(XmlRead::Optional)};
const VM_XML_TABLE(kAudioOutTypeXml, "AudioOutTypeXml", AudioOutType, "AudioOutType", kAudioOutTypeRows);

// "AudioOutFlag" is written after the input type list; as an attribute it still stands in the
// start tag with the other two flags.
using Ex = AudioExAbility;
const XmlRow kAudioExAbilityRows[] = {
    xmlAttr("InterPhoneFlag", &Ex::getInterPhoneFlag, &Ex::setInterPhoneFlag),
    xmlAttr("AudioInFlag", &Ex::getAudioInFlag, &Ex::setAudioInFlag),
    xmlList<AudioInTypeXml>("AudioInTypeList", &Ex::getAudioInTypeList, &Ex::setAudioInTypeList),
    xmlAttr("AudioOutFlag", &Ex::getAudioOutFlag, &Ex::setAudioOutFlag),
    xmlList<AudioOutTypeXml>("AudioOutTypeList", &Ex::getAudioOutTypeList, &Ex::setAudioOutTypeList),
    xmlList<AudioEncodeTypeXml>("AudioEncodeTypeList", &Ex::getAudioEncodeTypeList,
                                &Ex::setAudioEncodeTypeList),
    xmlList<AudioDecodeTypeXml>("AudioDecodeTypeList", &Ex::getAudioDecodeTypeList,
                                &Ex::setAudioDecodeTypeList)};
const VM_XML_TABLE(kAudioExAbilityXml, "AudioExAbilityXml", AudioExAbility, "AudioExAbility",
                   kAudioExAbilityRows);

using Multicast = AVStreamMulticastAddr;
const XmlRow kAVStreamMulticastAddrRows[] = {
    xmlAttr("DeviceId", &Multicast::getDeviceId, &Multicast::setDeviceId),
    xmlAttr("ChannelId", &Multicast::getChannelId, &Multicast::setChannelId),
    xmlAttr("MulticastIP", &Multicast::getMulticastIP, &Multicast::setMulticastIP),
    xmlAttr("MulticastPort", &Multicast::getMulticastPort, &Multicast::setMulticastPort)};
const VM_XML_TABLE(kAVStreamMulticastAddrXml, "AVStreamMulticastAddrXml", AVStreamMulticastAddr,
                   "AVStreamMulticastAddr", kAVStreamMulticastAddrRows);

using Stream = AVStreamParam;
const XmlRow kAVStreamParamRows[] = {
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
const VM_XML_TABLE(kAVStreamParamXml, "AVStreamParamXml", AVStreamParam, "AVStreamParam", kAVStreamParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(AudioAbilityXml, kAudioAbilityXml)
VM_TABLE_MAPPER_DEFINE(AudioDecodeTypeXml, kAudioDecodeTypeXml)
VM_TABLE_MAPPER_DEFINE(AudioEncodeQualityXml, audioEncodeQualityTable())
VM_TABLE_MAPPER_DEFINE(AudioEncodeTypeXml, kAudioEncodeTypeXml)
VM_TABLE_MAPPER_DEFINE(AudioExAbilityXml, kAudioExAbilityXml)
VM_TABLE_MAPPER_DEFINE(AudioInfoXml, audioInfoTable())
VM_TABLE_MAPPER_DEFINE(AudioInTypeXml, kAudioInTypeXml)
VM_TABLE_MAPPER_DEFINE(AudioOutTypeXml, kAudioOutTypeXml)
VM_TABLE_MAPPER_DEFINE(AVStreamMulticastAddrXml, kAVStreamMulticastAddrXml)
VM_TABLE_MAPPER_DEFINE(AVStreamParamXml, kAVStreamParamXml)
