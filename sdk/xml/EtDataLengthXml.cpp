#include "xml/EtDataLengthXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolNodeRecords.h"
#include "domain/records/ProtocolResultRecords.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
using ChannelReq = EtDataChannelReq;
constexpr XmlRow kDataChannelReqRows[] = {
    xmlAttr("ChannelID", &ChannelReq::getChannelID, &ChannelReq::setChannelID),
    xmlAttr("LinkMode", &ChannelReq::getLinkMode, &ChannelReq::setLinkMode)};
constexpr VM_XML_TABLE(kEtDataChannelReqXml, "EtDataChannelReqXml", EtDataChannelReq, "EtDataChannelReq",
                       kDataChannelReqRows);

constexpr XmlRow kDecoderReqRows[] = {
    xmlAttr("WindowId", &EtDecoderReq::getWindowId, &EtDecoderReq::setWindowId),
    xmlAttr("DataChannelId", &EtDecoderReq::getDataChannelId, &EtDecoderReq::setDataChannelId)};
constexpr VM_XML_TABLE(kEtDecoderReqXml, "EtDecoderReqXml", EtDecoderReq, "EtDecoderReq", kDecoderReqRows);

constexpr XmlRow kDataLengthRows[] = {xmlAttr("Length", &EtDataLength::getLength, &EtDataLength::setLength)};
constexpr VM_XML_TABLE(kEtDataLengthXml, "EtDataLengthXml", EtDataLength, "EtDataLength", kDataLengthRows);

constexpr XmlRow kDataLengthExRows[] = {
    xmlAttr("DataLength", &EtDataLengthEx::getDataLength, &EtDataLengthEx::setDataLength)};
constexpr VM_XML_TABLE(kEtDataLengthExXml, "EtDataLengthExXml", EtDataLengthEx, "EtDataLengthEx",
                       kDataLengthExRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtDataChannelReqXml, kEtDataChannelReqXml)
VM_TABLE_MAPPER_DEFINE(EtDecoderReqXml, kEtDecoderReqXml)
VM_TABLE_MAPPER_DEFINE(EtDataLengthXml, kEtDataLengthXml)
VM_TABLE_MAPPER_DEFINE(EtDataLengthExXml, kEtDataLengthExXml)
