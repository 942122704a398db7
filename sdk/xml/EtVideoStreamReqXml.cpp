#include "xml/EtVideoStreamReqXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSystemRecords.h"

#include "xml/InetAddrXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
constexpr XmlTable kEtWindowModeXml{"EtWindowModeXml", EtWindowMode::kTypeId, "EtWindowMode",
                                    xmlModeOnlyTable<EtWindowMode>().rows,
                                    xmlModeOnlyTable<EtWindowMode>().rowCount};

using Port = EtWebServerPort;
constexpr XmlRow kWebServerPortRows[] = {
    xmlAttr("WebServerPort", &Port::getWebServerPort, &Port::setWebServerPort)};
constexpr VM_XML_TABLE(kEtWebServerPortXml, "EtWebServerPortXml", EtWebServerPort, "EtWebServerPort",
                       kWebServerPortRows);
using Resp = EtVideoStreamRespParam;
constexpr XmlRow kVideoStreamRespParamRows[] = {
    xmlAttr("ConsumerId", &Resp::getConsumerId, &Resp::setConsumerId),
    xmlRecord<InetAddrXml, Resp, &Resp::getStreamAddr, &Resp::setStreamAddr>("StreamAddr")};
constexpr VM_XML_TABLE(kEtVideoStreamRespParamXml, "EtVideoStreamRespParamXml", EtVideoStreamRespParam,
                       "EtVideoStreamRespParam", kVideoStreamRespParamRows);
using Req = EtVideoStreamReq;
constexpr XmlRow kVideoStreamReqRows[] = {
    xmlAttr("ChannelID", &Req::getChannelID, &Req::setChannelID),
    xmlAttr("StreamID", &Req::getStreamID, &Req::setStreamID),
    xmlAttr("StreamFormat", &Req::getStreamFormat, &Req::setStreamFormat),
    xmlAttr("DataChannelId", &Req::getDataChannelId, &Req::setDataChannelId)};
constexpr VM_XML_TABLE(kEtVideoStreamReqXml, "EtVideoStreamReqXml", EtVideoStreamReq, "EtVideoStreamReq",
                       kVideoStreamReqRows);
using Switch = EtVideoOutSwitchFlag;
constexpr XmlRow kVideoOutSwitchFlagRows[] = {
    xmlAttr("Flag", &Switch::getFlag, &Switch::setFlag),
    xmlAttr("ShowIPFlag", &Switch::getShowIPFlag, &Switch::setShowIPFlag)};
constexpr VM_XML_TABLE(kEtVideoOutSwitchFlagXml, "EtVideoOutSwitchFlagXml", EtVideoOutSwitchFlag,
                       "EtVideoOutSwitchFlag", kVideoOutSwitchFlagRows);
using Format = EtVideoEncodeFormat;
constexpr XmlRow kVideoEncodeFormatRows[] = {
    xmlAttr("VideoEncodeFormat", &Format::getVideoEncodeFormat, &Format::setVideoEncodeFormat)};
constexpr VM_XML_TABLE(kEtVideoEncodeFormatXml, "EtVideoEncodeFormatXml", EtVideoEncodeFormat,
                       "EtVideoEncodeFormat", kVideoEncodeFormatRows);
constexpr XmlRow kUserNameRows[] = {xmlAttr("Name", &EtUserName::getName, &EtUserName::setName)};
constexpr VM_XML_TABLE(kEtUserNameXml, "EtUserNameXml", EtUserName, "EtUserName", kUserNameRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtWindowModeXml, kEtWindowModeXml)
VM_TABLE_MAPPER_DEFINE(EtWebServerPortXml, kEtWebServerPortXml)
VM_TABLE_MAPPER_DEFINE(EtVideoStreamRespParamXml, kEtVideoStreamRespParamXml)
VM_TABLE_MAPPER_DEFINE(EtVideoStreamReqXml, kEtVideoStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtVideoOutSwitchFlagXml, kEtVideoOutSwitchFlagXml)
VM_TABLE_MAPPER_DEFINE(EtVideoEncodeFormatXml, kEtVideoEncodeFormatXml)
VM_TABLE_MAPPER_DEFINE(EtUserNameXml, kEtUserNameXml)
