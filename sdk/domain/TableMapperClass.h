#pragma once

// The class of a table mapper, for mapper headers: the mapper's operations are declared here and
// defined in its source (VM_TABLE_MAPPER_DEFINE in TableMapper.h), so a mapper header needs only
// a declaration of its record class (`class ChannelInfo;`) and users of the header parse no record
// header they do not use.

#include "domain/IDomainXml.h"

struct XmlTable;

// The type id and the list item name of a table (TableMapper.cpp).
int xmlTableTypeId(const XmlTable &table);
const char *xmlTableItemName(const XmlTable &table);

// The six read and write operations every mapper class declares: a record as its base, the record,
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
#define VM_TABLE_MAPPER(RecordClass)                                                                         \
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
    }                                                                                                        \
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
