#include "xml/SessionCommandXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolSystemRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StreamFormatRecords.h"

#include "xml/SingleValueXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
constexpr XmlRow kUserParamRows[] = {xmlAttr("UserName", &UserParam::getUserName, &UserParam::setUserName),
                                     xmlAttr("Password", &UserParam::getPassword, &UserParam::setPassword),
                                     xmlAttr("Desc", &UserParam::getDesc, &UserParam::setDesc)};
constexpr VM_XML_TABLE(kUserParamXml, "UserParamXml", UserParam, "UserParam", kUserParamRows);

constexpr XmlTable kChannelIdXml{"ChannelIdXml", ChannelId::kTypeId, "ChannelId",
                                 xmlIdOnlyTable<ChannelId>().rows, xmlIdOnlyTable<ChannelId>().rowCount};

constexpr XmlTable kProtocolXml{"ProtocolXml", Protocol::kTypeId, "Protocol",
                                xmlTypeOnlyTable<Protocol>().rows, xmlTypeOnlyTable<Protocol>().rowCount};

constexpr XmlRow kPackFormatRows[] = {xmlAttr("Mode", &PackFormat::getMode, &PackFormat::setMode)};
constexpr VM_XML_TABLE(kPackFormatXml, "PackFormatXml", PackFormat, "PackFormat", kPackFormatRows);

using StreamReq = VideoStreamParamReq;
constexpr XmlRow kVideoStreamParamReqRows[] = {
    xmlAttr("ChannelId", &StreamReq::getChannelId, &StreamReq::setChannelId),
    xmlAttr("StreamId", &StreamReq::getStreamId, &StreamReq::setStreamId),
    xmlAttr("DataChannelId", &StreamReq::getDataChannelId, &StreamReq::setDataChannelId),
    xmlAttr("Mode", &StreamReq::getMode, &StreamReq::setMode)};
constexpr VM_XML_TABLE(kVideoStreamParamReqXml, "VideoStreamParamReqXml", VideoStreamParamReq,
                       "VideoStreamParamReq", kVideoStreamParamReqRows);

constexpr XmlRow kDataChannelIdRows[] = {xmlAttr("Id", &EtDataChannelId::getId, &EtDataChannelId::setId)};
constexpr VM_XML_TABLE(kEtDataChannelIdXml, "EtDataChannelIdXml", EtDataChannelId, "EtDataChannelId",
                       kDataChannelIdRows);

constexpr XmlRow kConsumerIdRows[] = {
    xmlAttr("Id", &EtConsumerId::getId, &EtConsumerId::setId),
    xmlAttr("DataChannelId", &EtConsumerId::getDataChannelId, &EtConsumerId::setDataChannelId),
    xmlAttr("CameraId", &EtConsumerId::getCameraId, &EtConsumerId::setCameraId),
    xmlAttr("StreamId", &EtConsumerId::getStreamId, &EtConsumerId::setStreamId)};
constexpr VM_XML_TABLE(kEtConsumerIdXml, "EtConsumerIdXml", EtConsumerId, "EtConsumerId", kConsumerIdRows);

constexpr XmlRow kMakeKeyFrameRows[] = {
    xmlAttr("CameraId", &EtMakeKeyFrame::getCameraId, &EtMakeKeyFrame::setCameraId),
    xmlAttr("StreamId", &EtMakeKeyFrame::getStreamId, &EtMakeKeyFrame::setStreamId),
    xmlAttr("ConsumerId", &EtMakeKeyFrame::getConsumerId, &EtMakeKeyFrame::setConsumerId)};
constexpr VM_XML_TABLE(kEtMakeKeyFrameXml, "EtMakeKeyFrameXml", EtMakeKeyFrame, "EtMakeKeyFrame",
                       kMakeKeyFrameRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(UserParamXml, kUserParamXml)
VM_TABLE_MAPPER_DEFINE(ChannelIdXml, kChannelIdXml)
VM_TABLE_MAPPER_DEFINE(ProtocolXml, kProtocolXml)
VM_TABLE_MAPPER_DEFINE(PackFormatXml, kPackFormatXml)
VM_TABLE_MAPPER_DEFINE(VideoStreamParamReqXml, kVideoStreamParamReqXml)
VM_TABLE_MAPPER_DEFINE(EtDataChannelIdXml, kEtDataChannelIdXml)
VM_TABLE_MAPPER_DEFINE(EtConsumerIdXml, kEtConsumerIdXml)
VM_TABLE_MAPPER_DEFINE(EtMakeKeyFrameXml, kEtMakeKeyFrameXml)
