#include "xml/CommunicationSecurityParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceSearchRecords.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kCommunicationSecurityParamRows[] = {
    xmlAttr("WebMode", &CommunicationSecurityParam::getWebMode, &CommunicationSecurityParam::setWebMode),
    xmlAttr("CommunicationEncryptFlag", &CommunicationSecurityParam::getCommunicationEncryptFlag,
            &CommunicationSecurityParam::setCommunicationEncryptFlag),
};
constexpr VM_XML_TABLE(kCommunicationSecurityParamXml, "CommunicationSecurityParamXml",
                       CommunicationSecurityParam, "CommunicationSecurityParam",
                       kCommunicationSecurityParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CommunicationSecurityParamXml, kCommunicationSecurityParamXml)
