#pragma once

// The class of a table mapper, for mapper headers: the mapper's operations are declared here and
// defined in its source (VM_TABLE_MAPPER_DEFINE in TableMapper.h), so a mapper header needs only
// a declaration of its record class (`class ChannelInfo;`) and users of the header parse no record
// header they do not use.

#include "domain/DomainRecordOps.h"
#include "domain/IDomainXml.h"

#include <type_traits>

struct XmlTable;

// The type id and the list item name of a table, its item writer and reader, and its list writer
// and reader over the record class's operations (`list`: the core of a RecordList of the class)
// (TableMapper.cpp).
int xmlTableTypeId(const XmlTable &table);
const char *xmlTableItemName(const XmlTable &table);
bool xmlTableWrite(const XmlTable &table, const BaseDomain &record, SafePointer<DomainXmlNode> &node);
bool xmlTableRead(const XmlTable &table, SafePointer<DomainXmlNode> &node, BaseDomain &record);
bool xmlTableListWrite(const XmlTable &table, const DomainRecordOps &ops, const RecordListCore *list,
                       SafePointer<DomainXmlNode> &node);
bool xmlTableListRead(const XmlTable &table, const DomainRecordOps &ops, SafePointer<DomainXmlNode> &node,
                      RecordListCore *list);

// The six read and write operations of a mapper written by hand: a record as its base, the record,
// and a list of records, each written to a node and read from one.
#define VM_MAPPER_OPERATIONS(RecordClass)                                                                    \
    bool createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node) override;           \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record) override;                  \
    bool createDomainXmlNode(const RecordClass &record, SafePointer<DomainXmlNode> &node);                   \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordClass &record);                          \
    bool createDomainXmlNode(const RecordList<RecordClass> &records, SafePointer<DomainXmlNode> &node);      \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<RecordClass> &records);

// In the class body of a table mapper (which derives from IDomainXml alone):
//   class ChannelInfo;
//   class ChannelInfoXml : public IDomainXml { VM_TABLE_MAPPER(ChannelInfo) };
// The two slots are defined in the mapper's source (VM_TABLE_MAPPER_DEFINE). The operations on
// the record and on a list of records are one call into the engine each: templates, compiled
// only where they are called (inline there), so a mapper source does not compile four
// functions per mapper that it never calls. They take the record class (or one derived from
// it) and a list of the record class, as the typed overloads of a hand mapper do; any other
// record goes to the slots, which check its type id.
#define VM_TABLE_MAPPER(RecordClass)                                                                         \
    VM_TABLE_MAPPER_HEAD(RecordClass)                                                                        \
    bool createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node) override;           \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record) override;                  \
    template <class R>                                                                                       \
        requires std::is_base_of_v<Record, R>                                                                \
    bool createDomainXmlNode(const R &record, SafePointer<DomainXmlNode> &node)                              \
    {                                                                                                        \
        return xmlTableWrite(table(), record, node);                                                         \
    }                                                                                                        \
    template <class R>                                                                                       \
        requires std::is_base_of_v<Record, R>                                                                \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, R &record)                                     \
    {                                                                                                        \
        return xmlTableRead(table(), node, record);                                                          \
    }                                                                                                        \
    template <class R>                                                                                       \
        requires std::is_same_v<Record, R>                                                                   \
    bool createDomainXmlNode(const RecordList<R> &records, SafePointer<DomainXmlNode> &node)                 \
    {                                                                                                        \
        return xmlTableListWrite(table(), domainRecordOps<R>(), &records, node);                             \
    }                                                                                                        \
    template <class R>                                                                                       \
        requires std::is_same_v<Record, R>                                                                   \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<R> &records)                        \
    {                                                                                                        \
        return xmlTableListRead(table(), domainRecordOps<R>(), node, &records);                              \
    }

// The record class, the table and what is read from it, for both kinds of table mapper.
#define VM_TABLE_MAPPER_HEAD(RecordClass)                                                                    \
public:                                                                                                      \
    using Record = RecordClass;                                                                              \
    static const XmlTable &table();                                                                          \
    static int typeId()                                                                                      \
    {                                                                                                        \
        return xmlTableTypeId(table());                                                                      \
    }                                                                                                        \
    static const char *itemName()                                                                            \
    {                                                                                                        \
        return xmlTableItemName(table());                                                                    \
    }

// A mapper with a table whose six operations its source writes by hand (values the rows cannot
// say), defining table() too.
#define VM_TABLE_HAND_MAPPER(RecordClass)                                                                    \
    VM_TABLE_MAPPER_HEAD(RecordClass)                                                                        \
    VM_MAPPER_OPERATIONS(RecordClass)

// A mapper written wholly by hand, in the same class shape: in the class body
// VM_HAND_MAPPER(Record); its operations are defined in its source (VM_HAND_MAPPER_DEFINE in
// xml/RecorderXmlSupport.h).
#define VM_HAND_MAPPER(RecordClass)                                                                          \
public:                                                                                                      \
    using Record = RecordClass;                                                                              \
    static int typeId();                                                                                     \
    static const char *itemName();                                                                           \
    VM_MAPPER_OPERATIONS(RecordClass)
