#include "xml/PTZProtocolXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PTZSettingAbilityRecords.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kPTZProtocolRows[] = {
    xmlAttr("ProtocolId", &PTZProtocol::getProtocolId, &PTZProtocol::setProtocolId),
    xmlAttr("ProtocolName", &PTZProtocol::getProtocolName, &PTZProtocol::setProtocolName),
};
constexpr VM_XML_TABLE(kPTZProtocolXml, "PTZProtocolXml", PTZProtocol, "PTZProtocol", kPTZProtocolRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZProtocolXml, kPTZProtocolXml)
