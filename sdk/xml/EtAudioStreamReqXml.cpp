#include "xml/EtAudioStreamReqXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSessionRecords.h"

#include "xml/DeviceSummaryInfoXml.h"
#include "xml/HostNetworkXml.h"
#include "xml/SingleValueXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
constexpr XmlRow kComIdRows[] = {xmlAttr("ComId", &EtComId::getComId, &EtComId::setComId)};
constexpr VM_XML_TABLE(kEtComIdXml, "EtComIdXml", EtComId, "EtComId", kComIdRows);

constexpr XmlRow kCOMCloseReqRows[] = {
    xmlAttr("ComId", &EtCOMCloseReq::getComId, &EtCOMCloseReq::setComId),
    xmlAttr("ComType", &EtCOMCloseReq::getComType, &EtCOMCloseReq::setComType)};
constexpr VM_XML_TABLE(kEtCOMCloseReqXml, "EtCOMCloseReqXml", EtCOMCloseReq, "EtCOMCloseReq",
                       kCOMCloseReqRows);

using Password = EtChangePasswordReq;
constexpr XmlRow kChangePasswordReqRows[] = {
    xmlAttr("OldPassword", &Password::getOldPassword, &Password::setOldPassword),
    xmlAttr("NewPassword", &Password::getNewPassword, &Password::setNewPassword)};
constexpr VM_XML_TABLE(kEtChangePasswordReqXml, "EtChangePasswordReqXml", EtChangePasswordReq,
                       "EtChangePasswordReq", kChangePasswordReqRows);

constexpr XmlTable kEtCameraIdXml{"EtCameraIdXml", EtCameraId::kTypeId, "EtCameraId",
                                  xmlIdOnlyTable<EtCameraId>().rows, xmlIdOnlyTable<EtCameraId>().rowCount};

using Broadcast = EtBroadcastResp;
constexpr XmlRow kBroadcastRespRows[] = {
    xmlRecord<HostNetworkXml, Broadcast, &Broadcast::getHostNetwork, &Broadcast::setHostNetwork>(
        "HostNetwork"),
    xmlRecord<DeviceSummaryInfoXml, Broadcast, &Broadcast::getDeviceSummaryInfo,
              &Broadcast::setDeviceSummaryInfo>("DeviceSummaryInfo")};
constexpr VM_XML_TABLE(kEtBroadcastRespXml, "EtBroadcastRespXml", EtBroadcastResp, "EtBroadcastResp",
                       kBroadcastRespRows);

constexpr XmlRow kBeginTimeRows[] = {
    xmlAttr("BeginTime", &EtBeginTime::getBeginTime, &EtBeginTime::setBeginTime)};
constexpr VM_XML_TABLE(kEtBeginTimeXml, "EtBeginTimeXml", EtBeginTime, "EtBeginTime", kBeginTimeRows);

using Audio = EtAudioStreamReq;
constexpr XmlRow kAudioStreamReqRows[] = {
    xmlAttr("CameraId", &Audio::getCameraId, &Audio::setCameraId),
    xmlAttr("StreamId", &Audio::getStreamId, &Audio::setStreamId),
    xmlAttr("OldStreamId", &Audio::getOldStreamId, &Audio::setOldStreamId),
    xmlAttr("ConsumerId", &Audio::getConsumerId, &Audio::setConsumerId),
    xmlAttr("DataChannelId", &Audio::getDataChannelId, &Audio::setDataChannelId)};
constexpr VM_XML_TABLE(kEtAudioStreamReqXml, "EtAudioStreamReqXml", EtAudioStreamReq, "EtAudioStreamReq",
                       kAudioStreamReqRows);

constexpr XmlRow kAddressReqRows[] = {
    xmlAttr("AddressType", &EtAddressReq::getAddressType, &EtAddressReq::setAddressType),
    xmlAttr("IPProtoVer", &EtAddressReq::getIPProtoVer, &EtAddressReq::setIPProtoVer),
    xmlAttr("LinkType", &EtAddressReq::getLinkType, &EtAddressReq::setLinkType)};
constexpr VM_XML_TABLE(kEtAddressReqXml, "EtAddressReqXml", EtAddressReq, "EtAddressReq", kAddressReqRows);

constexpr XmlTable kEtAdapterTypeXml{"EtAdapterTypeXml", EtAdapterType::kTypeId, "EtAdapterType",
                                     xmlTypeOnlyTable<EtAdapterType>().rows,
                                     xmlTypeOnlyTable<EtAdapterType>().rowCount};
} // namespace

VM_TABLE_MAPPER_DEFINE(EtComIdXml, kEtComIdXml)
VM_TABLE_MAPPER_DEFINE(EtCOMCloseReqXml, kEtCOMCloseReqXml)
VM_TABLE_MAPPER_DEFINE(EtChangePasswordReqXml, kEtChangePasswordReqXml)
VM_TABLE_MAPPER_DEFINE(EtCameraIdXml, kEtCameraIdXml)
VM_TABLE_MAPPER_DEFINE(EtBroadcastRespXml, kEtBroadcastRespXml)
VM_TABLE_MAPPER_DEFINE(EtBeginTimeXml, kEtBeginTimeXml)
VM_TABLE_MAPPER_DEFINE(EtAudioStreamReqXml, kEtAudioStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtAddressReqXml, kEtAddressReqXml)
VM_TABLE_MAPPER_DEFINE(EtAdapterTypeXml, kEtAdapterTypeXml)
