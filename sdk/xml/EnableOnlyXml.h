#pragma once

// The shared item writer and reader of the records whose only value is the bool attribute
// "Enable" (the brush and light switches and the five switch abilities of a PTZ unit), and the
// macro that gives a mapper a shared item table under its own class name and item element.

#include "domain/TableMapper.h"

template <class R>
inline constexpr XmlRow kXmlEnableOnlyRows[] = {xmlAttr("Enable", &R::getEnable, &R::setEnable)};
template <class R> inline constexpr VM_XML_TABLE(kXmlEnableOnlyTable, "", R, "", kXmlEnableOnlyRows<R>);
template <class R> constexpr const XmlTable &xmlEnableOnlyTable()
{
    return kXmlEnableOnlyTable<R>;
}

// Writes "Enable" from the record's flag; false only for an empty node.
template <class R> bool createEnableOnlyNode(const R &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(xmlEnableOnlyTable<R>(), record, node);
}

// Reads "Enable" silently: "true" in any letter case is true, anything else or a missing
// attribute false; false only for an empty node.
template <class R> bool parseEnableOnlyNode(SafePointer<DomainXmlNode> &node, R &record)
{
    return xmlTableRead(xmlEnableOnlyTable<R>(), node, record);
}

// A mapper whose item table is a shared one (xmlEnableOnlyTable, xmlIdOnlyTable), with its own
// class name, type id and list item element.
#define VM_SHARED_TABLE_MAPPER(MapperClass, SharedTable, ItemName)                                           \
    namespace {                                                                                              \
    constexpr XmlTable k##MapperClass{#MapperClass, MapperClass::Record::kTypeId, ItemName,                  \
                                      SharedTable<MapperClass::Record>().rows,                               \
                                      SharedTable<MapperClass::Record>().rowCount};                          \
    }                                                                                                        \
    VM_TABLE_MAPPER_DEFINE(MapperClass, k##MapperClass)
