#include "xml/InetAddrXml.h"

namespace {
const XmlRow kInetAddrRows[] = {xmlAttr("IP", &InetAddr::getIP, &InetAddr::setIP),
                                xmlAttr("PORT", &InetAddr::getPORT, &InetAddr::setPORT),
                                xmlAttr("IPProtoVer", &InetAddr::getIPProtoVer, &InetAddr::setIPProtoVer)};
const VM_XML_TABLE(kInetAddrXml, "InetAddrXml", InetAddr, "InetAddr", kInetAddrRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(InetAddrXml, kInetAddrXml)
