#include "xml/DevicePortXml.h"

#include "domain/TableMapper.h"
#include "domain/records/NetworkSettingRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace DevicePortRows {
using R = DevicePort;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("ControlPort", &R::getControlPort, &R::setControlPort),
    xmlAttr("TCPAVPort", &R::getTCPAVPort, &R::setTCPAVPort),
    xmlAttr("RTSPPort", &R::getRTSPPort, &R::setRTSPPort),
    xmlAttr("RTPPort", &R::getRTPPort, &R::setRTPPort),
    xmlAttr("RTCPPort", &R::getRTCPPort, &R::setRTCPPort),
    xmlAttr("RegisterPort", &R::getRegisterPort, &R::setRegisterPort),
    xmlAttr("HttpPort", &R::getHttpPort, &R::setHttpPort),
    xmlAttr("ReservePort1", &R::getReservePort1, &R::setReservePort1),
    xmlAttr("ReservePort2", &R::getReservePort2, &R::setReservePort2),
    xmlAttr("ReservePort3", &R::getReservePort3, &R::setReservePort3),
    xmlAttr("ReservePort4", &R::getReservePort4, &R::setReservePort4),
};
} // namespace DevicePortRows
constexpr VM_XML_TABLE(kDevicePortXml, "DevicePortXml", DevicePort, "DevicePort", DevicePortRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(DevicePortXml, kDevicePortXml)
