#include "xml/LastPlayLayoutXml.h"

#include "domain/TableMapper.h"
#include "domain/records/RecorderDisplayRecords.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
constexpr XmlRow kLayoutRows[] = {
    xmlAttr("LayoutName", &LastPlayLayout::getLayoutName, &LastPlayLayout::setLayoutName),
    xmlAttr("AccessType", &LastPlayLayout::getAccessType, &LastPlayLayout::setAccessType),
};
constexpr VM_XML_TABLE(kLayoutXml, "LastPlayLayoutXml", LastPlayLayout, "LastPlayLayout", kLayoutRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(LastPlayLayoutXml, kLayoutXml)
