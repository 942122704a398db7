#include "xml/HostNetworkXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/NetworkServerSharedRecords.h"

#include "xml/RS485DeviceXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Host = HostNetwork;
constexpr XmlRow kHostNetworkRows[] = {
    xmlAttr("NetId", &Host::getNetId, &Host::setNetId),
    xmlAttr("WorkingType", &Host::getWorkingType, &Host::setWorkingType),
    xmlAttr("DHCP", &Host::getDHCP, &Host::setDHCP),
    xmlAttr("LocalIp", &Host::getLocalIp, &Host::setLocalIp),
    xmlAttr("LocalSubnetMask", &Host::getLocalSubnetMask, &Host::setLocalSubnetMask),
    xmlAttr("Gateway", &Host::getGateway, &Host::setGateway),
    xmlAttr("PrimaryDNSIp", &Host::getPrimaryDNSIp, &Host::setPrimaryDNSIp),
    xmlAttr("SpareDNSIp", &Host::getSpareDNSIp, &Host::setSpareDNSIp),
    xmlAttr("IPProtoVer", &Host::getIPProtoVer, &Host::setIPProtoVer)};
constexpr VM_XML_TABLE(kHostNetworkXml, "HostNetworkXml", HostNetwork, "HostNetwork", kHostNetworkRows);

using Beat = HeartbeatParam;
constexpr XmlRow kHeartbeatParamRows[] = {
    xmlAttr("HeartbeatEnableFlag", &Beat::getHeartbeatEnableFlag, &Beat::setHeartbeatEnableFlag),
    xmlAttr("HeartbeatServerIp", &Beat::getHeartbeatServerIp, &Beat::setHeartbeatServerIp),
    xmlAttr("HeartbeatServerPort", &Beat::getHeartbeatServerPort, &Beat::setHeartbeatServerPort),
    xmlAttr("HeartbeatInterval", &Beat::getHeartbeatInterval, &Beat::setHeartbeatInterval),
    xmlAttr("HeartbeatAckTimeout", &Beat::getHeartbeatAckTimeout, &Beat::setHeartbeatAckTimeout),
    xmlAttr("HeartbeatTimeoutCount", &Beat::getHeartbeatTimeoutCount, &Beat::setHeartbeatTimeoutCount),
    xmlAttr("IPProtoVer", &Beat::getIPProtoVer, &Beat::setIPProtoVer)};
constexpr VM_XML_TABLE(kHeartbeatParamXml, "HeartbeatParamXml", HeartbeatParam, "HeartbeatParam",
                       kHeartbeatParamRows);

using Extern = ExternInterface;
constexpr XmlRow kExternInterfaceRows[] = {
    xmlAttr("InterfaceType", &Extern::getInterfaceType, &Extern::setInterfaceType),
    xmlRecord<RS485DeviceXml, Extern, &Extern::getRS485Device, &Extern::setRS485Device>("RS485Device")};
constexpr VM_XML_TABLE(kExternInterfaceXml, "ExternInterfaceXml", ExternInterface, "ExternInterface",
                       kExternInterfaceRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(HostNetworkXml, kHostNetworkXml)
VM_TABLE_MAPPER_DEFINE(HeartbeatParamXml, kHeartbeatParamXml)
VM_TABLE_MAPPER_DEFINE(ExternInterfaceXml, kExternInterfaceXml)
