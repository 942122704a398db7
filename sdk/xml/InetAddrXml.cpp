#include "xml/InetAddrXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"

namespace {
constexpr XmlRow kInetAddrRows[] = {
    xmlAttr("IP", &InetAddr::getIP, &InetAddr::setIP),
    xmlAttr("PORT", &InetAddr::getPORT, &InetAddr::setPORT),
    xmlAttr("IPProtoVer", &InetAddr::getIPProtoVer, &InetAddr::setIPProtoVer)};
constexpr VM_XML_TABLE(kInetAddrXml, "InetAddrXml", InetAddr, "InetAddr", kInetAddrRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(InetAddrXml, kInetAddrXml)
