#pragma once

// Mappers built from tables. A table lists, in writing order, one row per attribute, nested
// record, nested list or list of plain values of a record, with how each is read back when it
// is missing. One non-template engine (TableMapper.cpp) writes and reads every table; the
// mapper classes stay thin (VM_TABLE_MAPPER) and hand code covers what a table cannot say.
// See sdk/xml/README.md for the form and a worked example.

#include "domain/MapperShape.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// How an attribute is read back when it is missing.
enum class XmlRead : uint8_t {
    Silent,     // the field is set to 0, false, 0.0 or empty (or the row's preset); no message
    Optional,   // the field keeps its value; no message
    Strict,     // prints "<Class>::parseDomainXmlNode get <Attr> failed \n"; the item read fails
    StrictGoOn, // prints the strict line, then goes on as Silent
    Logged,     // prints "getProperty get <Attr> failed \n", then goes on as Silent
    NotRead,    // the reader skips the row; the field keeps its value
};

// How a nested record or list child is read back.
enum class XmlChild : uint8_t {
    Keep,       // record or list: replaced only when the child exists and reads; else kept
    Replace,    // list: always replaced by what was read (empty when the child is missing)
    Require,    // missing child fails the item (no message); a failing record read keeps the
                // field and goes on, a failing list read fails the item
    RequireAll, // missing child or failing nested read fails the item (no message)
};

enum class XmlKind : uint8_t {
    Int32,
    UInt32,
    Int16,
    UInt16,
    Int8,
    UInt8,
    Int64, // travels as its low 32 bits; read back sign-extended
    Bool,
    Float,
    Double,
    Text,
    TextCopy,  // a text whose getter returns a copy
    FixedText, // setter refuses over-long texts
    IntList,   // child holding one item element per value, value in the item's attribute
    TextList,
    Record, // child written and read by the nested mapper's item operations
    List,   // child written and read by the nested mapper's list operations
};

struct XmlRow;
using XmlNodeRef = SafePointer<DomainXmlNode> &;

// Accessors of one row, as member pointers of BaseDomain (converted from the record's own).
union XmlGetter {
    int32_t (BaseDomain::*i32)() const;
    uint32_t (BaseDomain::*u32)() const;
    int16_t (BaseDomain::*i16)() const;
    uint16_t (BaseDomain::*u16)() const;
    int8_t (BaseDomain::*i8)() const;
    uint8_t (BaseDomain::*u8)() const;
    int64_t (BaseDomain::*i64)() const;
    bool (BaseDomain::*b)() const;
    float (BaseDomain::*f)() const;
    double (BaseDomain::*d)() const;
    const std::string &(BaseDomain::*text)() const;
    std::string (BaseDomain::*textCopy)() const;
    const char *(BaseDomain::*fixed)() const;
    const std::vector<int32_t> &(BaseDomain::*ints)() const;
    const std::vector<std::string> &(BaseDomain::*texts)() const;
    unsigned char raw[16]; // nested records and lists: the typed pointer, read back by the thunk
};

union XmlSetter {
    void (BaseDomain::*i32)(int32_t);
    void (BaseDomain::*u32)(uint32_t);
    void (BaseDomain::*i16)(int16_t);
    void (BaseDomain::*u16)(uint16_t);
    void (BaseDomain::*i8)(int8_t);
    void (BaseDomain::*u8)(uint8_t);
    void (BaseDomain::*i64)(int64_t);
    void (BaseDomain::*b)(bool);
    void (BaseDomain::*f)(float);
    void (BaseDomain::*d)(double);
    void (BaseDomain::*text)(const std::string &);
    bool (BaseDomain::*fixed)(const char *);
    void (BaseDomain::*ints)(const std::vector<int32_t> &);
    void (BaseDomain::*texts)(const std::vector<std::string> &);
    unsigned char raw[16];
};

static_assert(sizeof(int32_t(BaseDomain::*)() const) == 16, "member pointers are two words");

// One attribute or child of a table, in writing order.
struct XmlRow
{
    const char *name = nullptr; // attribute or child element name
    XmlKind kind = XmlKind::Int32;
    XmlRead read = XmlRead::Silent;
    XmlChild child = XmlChild::Keep;
    bool checkedWrite = false;        // nested write failure: child not appended, item write fails
    const char *itemName = nullptr;   // lists of plain values: item element and attribute name
    const char *message = nullptr;    // name printed in a failure line in place of `name`
    int64_t preset = 0;               // Silent/Logged ints and bools: value of a missing attribute
    const char *presetText = nullptr; // Silent/Logged texts: value of a missing attribute
    XmlGetter get{};
    XmlSetter set{};
    // Nested records and lists (thunks over the nested mapper class).
    bool (*writeNested)(const XmlRow &row, const BaseDomain &owner, XmlNodeRef child) = nullptr;
    bool (*readNested)(const XmlRow &row, XmlNodeRef child, BaseDomain &owner,
                       bool assignOnFailure) = nullptr;

    // Row modifiers, for one row of a table: xmlAttr(...).strict(), .preset(5), ...
    XmlRow &readAs(XmlRead style)
    {
        read = style;
        return *this;
    }
    XmlRow &withMessage(const char *text)
    {
        message = text;
        return *this;
    }
    XmlRow &withPreset(int64_t value)
    {
        preset = value;
        return *this;
    }
    XmlRow &withPresetText(const char *text)
    {
        presetText = text;
        return *this;
    }
    XmlRow &checked()
    {
        checkedWrite = true;
        return *this;
    }
};

// The table of one mapper.
struct XmlTable
{
    const char *className; // the mapper class name, for the strict failure line
    int typeId;            // the record type id the mapper accepts
    const char *itemName;  // element name of each item written by the list writer
    const XmlRow *rows;
    std::size_t rowCount;
    // Written and read before the rows: the table of the record's parent part, or, when null,
    // the BaseDomainXml part (which maps nothing).
    const XmlTable *parent = nullptr;
    // Hand-written steps after the rows, for what a row cannot say; false fails the item.
    bool (*writeExtra)(const BaseDomain &record, XmlNodeRef node) = nullptr;
    bool (*readExtra)(XmlNodeRef node, BaseDomain &record) = nullptr;
    // A strict writer stops with false at the first attribute it cannot set.
    bool strictWrite = false;
};

// The item writer and item reader of a table.
bool xmlTableWrite(const XmlTable &table, const BaseDomain &record, XmlNodeRef node);
bool xmlTableRead(const XmlTable &table, XmlNodeRef node, BaseDomain &record);

// The failure lines, for hand-written readers.
void xmlPrintStrictFailure(const char *className, const char *attribute);
void xmlPrintLoggedFailure(const char *attribute);

// ---- Row builders (the accessor pair decides the value kind) ----

namespace xmlrow {
template <class F> XmlGetter getter(F function)
{
    XmlGetter g{};
    static_assert(sizeof(function) == sizeof(g.raw));
    std::memcpy(g.raw, &function, sizeof(function));
    return g;
}
template <class F> XmlSetter setter(F function)
{
    XmlSetter s{};
    static_assert(sizeof(function) == sizeof(s.raw));
    std::memcpy(s.raw, &function, sizeof(function));
    return s;
}
XmlRow make(const char *name, XmlKind kind, XmlGetter get, XmlSetter set);
} // namespace xmlrow

#define VM_XML_SCALAR_ROW(Type)                                                                              \
    template <class R> XmlRow xmlAttr(const char *name, Type (R::*get)() const, void (R::*set)(Type))        \
    {                                                                                                        \
        return xmlrow::make(name, xmlKindOf<Type>(),                                                         \
                            xmlrow::getter(static_cast<Type (BaseDomain::*)() const>(get)),                  \
                            xmlrow::setter(static_cast<void (BaseDomain::*)(Type)>(set)));                   \
    }

template <class T> constexpr XmlKind xmlKindOf();
template <> constexpr XmlKind xmlKindOf<int32_t>()
{
    return XmlKind::Int32;
}
template <> constexpr XmlKind xmlKindOf<uint32_t>()
{
    return XmlKind::UInt32;
}
template <> constexpr XmlKind xmlKindOf<int16_t>()
{
    return XmlKind::Int16;
}
template <> constexpr XmlKind xmlKindOf<uint16_t>()
{
    return XmlKind::UInt16;
}
template <> constexpr XmlKind xmlKindOf<int8_t>()
{
    return XmlKind::Int8;
}
template <> constexpr XmlKind xmlKindOf<uint8_t>()
{
    return XmlKind::UInt8;
}
template <> constexpr XmlKind xmlKindOf<int64_t>()
{
    return XmlKind::Int64;
}
template <> constexpr XmlKind xmlKindOf<bool>()
{
    return XmlKind::Bool;
}
template <> constexpr XmlKind xmlKindOf<float>()
{
    return XmlKind::Float;
}
template <> constexpr XmlKind xmlKindOf<double>()
{
    return XmlKind::Double;
}

// An attribute: xmlAttr("Year", &TimeStruct::getYear, &TimeStruct::setYear).
VM_XML_SCALAR_ROW(int32_t)
VM_XML_SCALAR_ROW(uint32_t)
VM_XML_SCALAR_ROW(int16_t)
VM_XML_SCALAR_ROW(uint16_t)
VM_XML_SCALAR_ROW(int8_t)
VM_XML_SCALAR_ROW(uint8_t)
VM_XML_SCALAR_ROW(int64_t)
VM_XML_SCALAR_ROW(bool)
VM_XML_SCALAR_ROW(float)
VM_XML_SCALAR_ROW(double)
#undef VM_XML_SCALAR_ROW

template <class R>
XmlRow xmlAttr(const char *name, const std::string &(R::*get)() const, void (R::*set)(const std::string &))
{
    return xmlrow::make(name, XmlKind::Text,
                        xmlrow::getter(static_cast<const std::string &(BaseDomain::*)() const>(get)),
                        xmlrow::setter(static_cast<void (BaseDomain::*)(const std::string &)>(set)));
}

template <class R>
XmlRow xmlAttr(const char *name, std::string (R::*get)() const, void (R::*set)(const std::string &))
{
    return xmlrow::make(name, XmlKind::TextCopy,
                        xmlrow::getter(static_cast<std::string (BaseDomain::*)() const>(get)),
                        xmlrow::setter(static_cast<void (BaseDomain::*)(const std::string &)>(set)));
}

template <class R>
XmlRow xmlAttr(const char *name, const char *(R::*get)() const, bool (R::*set)(const char *))
{
    return xmlrow::make(name, XmlKind::FixedText,
                        xmlrow::getter(static_cast<const char *(BaseDomain::*)() const>(get)),
                        xmlrow::setter(static_cast<bool (BaseDomain::*)(const char *)>(set)));
}

// A list of plain values: a child `name` holding one element `itemName` per value, the value in
// an attribute also named `itemName`. Read back keeping the field when no item is there.
template <class R>
XmlRow xmlValues(const char *name, const char *itemName, const std::vector<int32_t> &(R::*get)() const,
                 void (R::*set)(const std::vector<int32_t> &))
{
    XmlRow row =
        xmlrow::make(name, XmlKind::IntList,
                     xmlrow::getter(static_cast<const std::vector<int32_t> &(BaseDomain::*)() const>(get)),
                     xmlrow::setter(static_cast<void (BaseDomain::*)(const std::vector<int32_t> &)>(set)));
    row.itemName = itemName;
    return row;
}

template <class R>
XmlRow xmlValues(const char *name, const char *itemName, const std::vector<std::string> &(R::*get)() const,
                 void (R::*set)(const std::vector<std::string> &))
{
    XmlRow row = xmlrow::make(
        name, XmlKind::TextList,
        xmlrow::getter(static_cast<const std::vector<std::string> &(BaseDomain::*)() const>(get)),
        xmlrow::setter(static_cast<void (BaseDomain::*)(const std::vector<std::string> &)>(set)));
    row.itemName = itemName;
    return row;
}

// Thunks between a row and the nested mapper class M (instantiated once per nested mapper).
namespace xmlrow {
template <class M> bool writeRecord(const XmlRow &row, const BaseDomain &owner, XmlNodeRef child)
{
    using X = typename M::Record;
    const X &(BaseDomain::*get)() const;
    std::memcpy(&get, row.get.raw, sizeof(get));
    M mapper;
    return mapper.createDomainXmlNode((owner.*get)(), child);
}

// Reads into a fresh record made by the class's operations, then hands it to the setter.
template <class M> bool readRecord(const XmlRow &row, XmlNodeRef child, BaseDomain &owner, bool)
{
    using X = typename M::Record;
    void (BaseDomain::*set)(const X &);
    std::memcpy(&set, row.set.raw, sizeof(set));
    BaseDomain *fresh = domainRecordOps<X>().create();
    M mapper;
    const bool read = mapper.parseDomainXmlNode(child, static_cast<X &>(*fresh));
    if (read)
        (owner.*set)(static_cast<const X &>(*fresh));
    delete fresh;
    return read;
}

template <class M> bool writeList(const XmlRow &row, const BaseDomain &owner, XmlNodeRef child)
{
    using X = typename M::Record;
    const std::vector<X> &(BaseDomain::*get)() const;
    std::memcpy(&get, row.get.raw, sizeof(get));
    M mapper;
    return xmlListWrite(mapper, (owner.*get)(), child);
}

template <class M> bool readList(const XmlRow &row, XmlNodeRef child, BaseDomain &owner, bool assignOnFailure)
{
    using X = typename M::Record;
    void (BaseDomain::*set)(const std::vector<X> &);
    std::memcpy(&set, row.set.raw, sizeof(set));
    const DomainRecordOps &ops = domainRecordOps<X>();
    void *items = ops.listNew();
    M mapper;
    const bool read = child.get() && xmlListRead(mapper, child, *static_cast<std::vector<X> *>(items));
    if (read || assignOnFailure)
        (owner.*set)(*static_cast<const std::vector<X> *>(items));
    ops.listDelete(items);
    return read;
}
} // namespace xmlrow

// A nested record child, written and read by the item operations of mapper M:
// xmlRecord<VersionXml>("Version", &DeviceBaseInfo::getVersion, &DeviceBaseInfo::setVersion).
template <class M, class R>
XmlRow xmlRecord(const char *name, const typename M::Record &(R::*get)() const,
                 void (R::*set)(const typename M::Record &), XmlChild policy = XmlChild::Keep)
{
    using X = typename M::Record;
    XmlRow row = xmlrow::make(name, XmlKind::Record,
                              xmlrow::getter(static_cast<const X &(BaseDomain::*)() const>(get)),
                              xmlrow::setter(static_cast<void (BaseDomain::*)(const X &)>(set)));
    row.child = policy;
    row.writeNested = &xmlrow::writeRecord<M>;
    row.readNested = &xmlrow::readRecord<M>;
    return row;
}

// A nested list child, written and read by the list operations of mapper M:
// xmlList<ChannelInfoXml>("ChannelInfoList", &R::getChannelInfoList, &R::setChannelInfoList).
template <class M, class R>
XmlRow xmlList(const char *name, const std::vector<typename M::Record> &(R::*get)() const,
               void (R::*set)(const std::vector<typename M::Record> &), XmlChild policy = XmlChild::Replace)
{
    using X = typename M::Record;
    XmlRow row = xmlrow::make(name, XmlKind::List,
                              xmlrow::getter(static_cast<const std::vector<X> &(BaseDomain::*)() const>(get)),
                              xmlrow::setter(static_cast<void (BaseDomain::*)(const std::vector<X> &)>(set)));
    row.child = policy;
    row.writeNested = &xmlrow::writeList<M>;
    row.readNested = &xmlrow::readList<M>;
    return row;
}

// ---- The thin mapper class ----

// In the class body of a table mapper (which derives from IDomainXml alone):
//   class ChannelInfoXml : public IDomainXml { VM_TABLE_MAPPER(ChannelInfo) };
#define VM_TABLE_MAPPER(RecordClass)                                                                         \
public:                                                                                                      \
    using Record = RecordClass;                                                                              \
    static const XmlTable &table();                                                                          \
    static int typeId()                                                                                      \
    {                                                                                                        \
        return RecordClass::kTypeId;                                                                         \
    }                                                                                                        \
    static const char *itemName()                                                                            \
    {                                                                                                        \
        return table().itemName;                                                                             \
    }                                                                                                        \
    bool createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node) override;           \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record) override;                  \
    bool createDomainXmlNode(const RecordClass &record, SafePointer<DomainXmlNode> &node);                   \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordClass &record);                          \
    bool createDomainXmlNode(const std::vector<RecordClass> &records, SafePointer<DomainXmlNode> &node);     \
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, std::vector<RecordClass> &records);

// In the mapper's source file, after its table: defines the six operations over `Table`.
#define VM_TABLE_MAPPER_DEFINE(MapperClass, Table)                                                           \
    const XmlTable &MapperClass::table()                                                                     \
    {                                                                                                        \
        return Table;                                                                                        \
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
        return xmlTableWrite(Table, record, node);                                                           \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)                   \
    {                                                                                                        \
        return xmlTableRead(Table, node, record);                                                            \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const std::vector<Record> &records,                                \
                                          SafePointer<DomainXmlNode> &node)                                  \
    {                                                                                                        \
        return xmlListWrite(*this, records, node);                                                           \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, std::vector<Record> &records)     \
    {                                                                                                        \
        return xmlListRead(*this, node, records);                                                            \
    }

// A table over a row array: VM_XML_TABLE(kTable, "ChannelInfoXml", ChannelInfo, "ChannelInfo", kRows)
#define VM_XML_TABLE(Name, ClassName, RecordClass, ItemName, Rows, ...)                                      \
    XmlTable Name                                                                                            \
    {                                                                                                        \
        ClassName, RecordClass::kTypeId, ItemName, Rows, sizeof(Rows) / sizeof(Rows[0]), __VA_ARGS__         \
    }
