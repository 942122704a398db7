#include "xml/EtMicrophoneReqXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolLiveRecords.h"

#include "xml/AudioInfoXml.h"
#include "xml/InetAddrXml.h"
#include "xml/LogRequestParamXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Mic = EtMicrophoneReq;
constexpr XmlRow kMicrophoneReqRows[] = {
    xmlAttr("CameraId", &Mic::getCameraId, &Mic::setCameraId),
    xmlAttr("EncodeType", &Mic::getEncodeType, &Mic::setEncodeType),
    xmlAttr("StreamFormat", &Mic::getStreamFormat, &Mic::setStreamFormat),
    xmlAttr("DataChannelId", &Mic::getDataChannelId, &Mic::setDataChannelId)};
constexpr VM_XML_TABLE(kEtMicrophoneReqXml, "EtMicrophoneReqXml", EtMicrophoneReq, "EtMicrophoneReq",
                       kMicrophoneReqRows);

using PhoneReq = EtInterPhoneReq;
constexpr XmlRow kInterPhoneReqRows[] = {
    xmlAttr("DecodeType", &PhoneReq::getDecodeType, &PhoneReq::setDecodeType),
    xmlAttr("DataChannelId", &PhoneReq::getDataChannelId, &PhoneReq::setDataChannelId)};
constexpr VM_XML_TABLE(kEtInterPhoneReqXml, "EtInterPhoneReqXml", EtInterPhoneReq, "EtInterPhoneReq",
                       kInterPhoneReqRows);

using PhoneResp = EtInterPhoneResp;
constexpr XmlRow kInterPhoneRespRows[] = {
    xmlRecord<InetAddrXml, PhoneResp, &PhoneResp::getRTPAddr, &PhoneResp::setRTPAddr>("RTPAddr"),
    xmlAttr("RTPAddrLen", &PhoneResp::getRTPAddrLen, &PhoneResp::setRTPAddrLen),
    xmlRecord<AudioInfoXml, PhoneResp, &PhoneResp::getAudioInfo, &PhoneResp::setAudioInfo>("AudioInfo"),
    xmlAttr("AudioInfoLen", &PhoneResp::getAudioInfoLen, &PhoneResp::setAudioInfoLen)};
constexpr VM_XML_TABLE(kEtInterPhoneRespXml, "EtInterPhoneRespXml", EtInterPhoneResp, "EtInterPhoneResp",
                       kInterPhoneRespRows);

using Analyse = EtIntelligenceAnalyseStreamReq;
constexpr XmlRow kIntelligenceAnalyseStreamReqRows[] = {
    xmlAttr("CameraId", &Analyse::getCameraId, &Analyse::setCameraId),
    xmlAttr("StreamId", &Analyse::getStreamId, &Analyse::setStreamId),
    xmlAttr("ConsumerId", &Analyse::getConsumerId, &Analyse::setConsumerId),
    xmlAttr("Type", &Analyse::getType, &Analyse::setType)};
constexpr VM_XML_TABLE(kEtIntelligenceAnalyseStreamReqXml, "EtIntelligenceAnalyseStreamReqXml",
                       EtIntelligenceAnalyseStreamReq, "EtIntelligenceAnalyseStreamReq",
                       kIntelligenceAnalyseStreamReqRows);

constexpr XmlRow kLogReqRows[] = {
    xmlRecord<LogRequestParamXml, EtLogReq, &EtLogReq::getLogRequestParam, &EtLogReq::setLogRequestParam>(
        "LogRequestParam")};
constexpr VM_XML_TABLE(kEtLogReqXml, "EtLogReqXml", EtLogReq, "EtLogReq", kLogReqRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtMicrophoneReqXml, kEtMicrophoneReqXml)
VM_TABLE_MAPPER_DEFINE(EtInterPhoneReqXml, kEtInterPhoneReqXml)
VM_TABLE_MAPPER_DEFINE(EtInterPhoneRespXml, kEtInterPhoneRespXml)
VM_TABLE_MAPPER_DEFINE(EtIntelligenceAnalyseStreamReqXml, kEtIntelligenceAnalyseStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtLogReqXml, kEtLogReqXml)
