#include "xml/EtHostHeartbeatXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSystemRecords.h"

#include "xml/DiskWorkStateXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kEtImageFormatRows[] = {
    xmlAttr("CameraId", &EtImageFormat::getCameraId, &EtImageFormat::setCameraId),
    xmlAttr("ImageFormatId", &EtImageFormat::getImageFormatId, &EtImageFormat::setImageFormatId),
};
constexpr VM_XML_TABLE(kEtImageFormatXml, "EtImageFormatXml", EtImageFormat, "EtImageFormat",
                       kEtImageFormatRows);

constexpr XmlRow kEtHostNetworkRows[] = {
    xmlAttr("NetId", &EtHostNetwork::getNetId, &EtHostNetwork::setNetId),
    xmlAttr("DHCP", &EtHostNetwork::getDHCP, &EtHostNetwork::setDHCP),
    xmlAttr("LocalIp", &EtHostNetwork::getLocalIp, &EtHostNetwork::setLocalIp),
    xmlAttr("LocalSubnetMask", &EtHostNetwork::getLocalSubnetMask, &EtHostNetwork::setLocalSubnetMask),
    xmlAttr("Gateway", &EtHostNetwork::getGateway, &EtHostNetwork::setGateway),
    xmlAttr("PrimaryDNSIp", &EtHostNetwork::getPrimaryDNSIp, &EtHostNetwork::setPrimaryDNSIp),
    xmlAttr("SpareDNSIp", &EtHostNetwork::getSpareDNSIp, &EtHostNetwork::setSpareDNSIp),
    xmlAttr("IPProtoVer", &EtHostNetwork::getIPProtoVer, &EtHostNetwork::setIPProtoVer),
};
constexpr VM_XML_TABLE(kEtHostNetworkXml, "EtHostNetworkXml", EtHostNetwork, "EtHostNetwork",
                       kEtHostNetworkRows);

constexpr XmlRow kEtHoldTypeListRows[] = {
    xmlValues("TypeList", "Type", &EtHoldTypeList::getTypeList, &EtHoldTypeList::setTypeList),
};
constexpr VM_XML_TABLE(kEtHoldTypeListXml, "EtHoldTypeListXml", EtHoldTypeList, "EtHoldTypeList",
                       kEtHoldTypeListRows);

constexpr XmlRow kEtHeartbeatReqRows[] = {
    xmlAttr("DeviceId", &EtHeartbeatReq::getDeviceId, &EtHeartbeatReq::setDeviceId),
    xmlAttr("DeviceType", &EtHeartbeatReq::getDeviceType, &EtHeartbeatReq::setDeviceType),
    xmlAttr("CommunicationVerifyCode", &EtHeartbeatReq::getCommunicationVerifyCode,
            &EtHeartbeatReq::setCommunicationVerifyCode),
    xmlRecord<DeviceWorkStateXml, EtHeartbeatReq, &EtHeartbeatReq::getDeviceWorkState,
              &EtHeartbeatReq::setDeviceWorkState>("DeviceWorkState"),
};
constexpr VM_XML_TABLE(kEtHeartbeatReqXml, "EtHeartbeatReqXml", EtHeartbeatReq, "EtHeartbeatReq",
                       kEtHeartbeatReqRows);

constexpr XmlRow kEtHeadDateRows[] = {
    xmlAttr("HeadDate", &EtHeadDate::getHeadDate, &EtHeadDate::setHeadDate),
};
constexpr VM_XML_TABLE(kEtHeadDateXml, "EtHeadDateXml", EtHeadDate, "EtHeadDate", kEtHeadDateRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtImageFormatXml, kEtImageFormatXml)
VM_TABLE_MAPPER_DEFINE(EtHostNetworkXml, kEtHostNetworkXml)
VM_TABLE_MAPPER_DEFINE(EtHoldTypeListXml, kEtHoldTypeListXml)
VM_TABLE_MAPPER_DEFINE(EtHeartbeatReqXml, kEtHeartbeatReqXml)
VM_TABLE_MAPPER_DEFINE(EtHeadDateXml, kEtHeadDateXml)
