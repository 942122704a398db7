#pragma once

// Small steps shared by the hand-written parts of the recorder, thermal, fisheye and analytics
// mappers: a child read in place, the numbered list texts of the thermal records, and the
// three lines of a child list.

#include "domain/DomainXmlNode.h"
#include "domain/MapperShape.h"
#include "domain/TableMapperClass.h"

#include <string>
#include <vector>

// The first child element named `name`, read in place (valid while the tree is unchanged); an
// empty handle when there is none or the node is empty.
SafePointer<DomainXmlNode> xmlChildOf(const SafePointer<DomainXmlNode> &node, const char *name);

// The number list texts: every item formatted by `format` (one or two "%d"), each but the last
// followed by ";". Numbers are written whole, however long.
std::string xmlNumberListText(const char *format, const std::vector<int> &numbers, int perItem);

// Reads a number list text: cut at ";" (splitString), every piece one entry of `perItem`
// numbers matched against `pattern` ("(%d, %d)", "(OperateId:%d)"); a blank in the pattern
// matches any run of white space, "%d" optional blanks, a sign and digits. A piece that does
// not match gives 0 for the numbers it lacks.
std::vector<int> xmlReadNumberListText(const std::string &text, const char *pattern, int perItem);

// A mapper written wholly by hand, in the class shape of the table mappers: in the class body
// VM_HAND_MAPPER(Record) (TableMapperClass.h); in the source VM_HAND_MAPPER_DEFINE(Mapper, "Item",
// write, read) over two functions bool write(const Record&, Node&) and bool read(Node&, Record&).
#define VM_HAND_MAPPER_DEFINE(MapperClass, ItemName, write, read)                                            \
    int MapperClass::typeId()                                                                                \
    {                                                                                                        \
        return Record::kTypeId;                                                                              \
    }                                                                                                        \
    const char *MapperClass::itemName()                                                                      \
    {                                                                                                        \
        return ItemName;                                                                                     \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)        \
    {                                                                                                        \
        return xmlSlotWrite(*this, record, node);                                                            \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)               \
    {                                                                                                        \
        return xmlSlotRead(*this, node, record);                                                             \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const Record &record, SafePointer<DomainXmlNode> &node)            \
    {                                                                                                        \
        return node.get() && write(record, node);                                                            \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)                   \
    {                                                                                                        \
        return node.get() && read(node, record);                                                             \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const RecordList<Record> &records,                                \
                                          SafePointer<DomainXmlNode> &node)                                  \
    {                                                                                                        \
        return xmlListWrite(*this, records, node);                                                           \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<Record> &records)     \
    {                                                                                                        \
        return xmlListRead(*this, node, records);                                                            \
    }
