#pragma once

// Mappers built from tables. A table lists, in writing order, one row per attribute, nested
// record, nested list or list of plain values of a record, with how each is read back when it
// is missing. One non-template engine (TableMapper.cpp) writes and reads every table; the
// mapper classes stay thin (VM_TABLE_MAPPER) and hand code covers what a table cannot say.
// See sdk/xml/README.md for the form and a worked example.

#include "domain/MapperShape.h"
#include "domain/TableMapperClass.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// How an attribute is read back when it is missing.
enum class XmlRead : uint8_t {
    Silent,     // the field is set to 0, false, 0.0 or empty (or the row's preset); no message
    Optional,   // the field keeps its value; no message
    Strict,     // prints "<Class>::parseDomainXmlNode get <Attr> failed \n"; the item read fails
    StrictGoOn, // prints the strict line, then goes on as Silent
    Logged,     // prints "getProperty get <Attr> failed \n", then goes on as Silent
    NotRead,    // the reader skips the row; the field keeps its value
    Required,   // the item read fails without a message; the field keeps its value
};

// How a nested record or list child is read back.
enum class XmlChild : uint8_t {
    Keep,       // record or list: replaced only when the child exists and reads; else kept
    Replace,    // list: always replaced by what was read (empty when the child is missing)
    Require,    // missing child fails the item (no message); a failing record read keeps the
                // field and goes on, a failing list read fails the item
    RequireAll, // missing child or failing nested read fails the item (no message)
    Reset,      // record: always replaced by a fresh record read from the child, so a missing
                // or failing child resets the field to a new record's values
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
    TextSet,    // a sorted set of unique texts, written like TextList in ascending order
    JoinedInts, // ints joined by "," in one text attribute ("1,2,3")
    Record,     // child written and read by the nested mapper's item operations
    List,       // child written and read by the nested mapper's list operations
};

struct XmlRow;
using XmlNodeRef = SafePointer<DomainXmlNode> &;

// Accessors of one row, as member pointers of BaseDomain (converted from the record's own), or
// for a nested record or list the row's accessor function. Constructed, never written, so that a
// table is a constant.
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
    const std::set<std::string> &(BaseDomain::*textSet)() const;
    const void *(*nested)(const BaseDomain &owner); // the nested record or std::vector of records

    constexpr XmlGetter() : nested(nullptr) {}
    constexpr XmlGetter(int32_t (BaseDomain::*p)() const) : i32(p) {}
    constexpr XmlGetter(uint32_t (BaseDomain::*p)() const) : u32(p) {}
    constexpr XmlGetter(int16_t (BaseDomain::*p)() const) : i16(p) {}
    constexpr XmlGetter(uint16_t (BaseDomain::*p)() const) : u16(p) {}
    constexpr XmlGetter(int8_t (BaseDomain::*p)() const) : i8(p) {}
    constexpr XmlGetter(uint8_t (BaseDomain::*p)() const) : u8(p) {}
    constexpr XmlGetter(int64_t (BaseDomain::*p)() const) : i64(p) {}
    constexpr XmlGetter(bool (BaseDomain::*p)() const) : b(p) {}
    constexpr XmlGetter(float (BaseDomain::*p)() const) : f(p) {}
    constexpr XmlGetter(double (BaseDomain::*p)() const) : d(p) {}
    constexpr XmlGetter(const std::string &(BaseDomain::*p)() const) : text(p) {}
    constexpr XmlGetter(std::string (BaseDomain::*p)() const) : textCopy(p) {}
    constexpr XmlGetter(const char *(BaseDomain::*p)() const) : fixed(p) {}
    constexpr XmlGetter(const std::vector<int32_t> &(BaseDomain::*p)() const) : ints(p) {}
    constexpr XmlGetter(const std::vector<std::string> &(BaseDomain::*p)() const) : texts(p) {}
    constexpr XmlGetter(const std::set<std::string> &(BaseDomain::*p)() const) : textSet(p) {}
    constexpr XmlGetter(const void *(*p)(const BaseDomain &)) : nested(p) {}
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
    void (BaseDomain::*textSet)(const std::set<std::string> &);
    void (*nested)(BaseDomain &owner, const void *value); // sets the nested record or list

    constexpr XmlSetter() : nested(nullptr) {}
    constexpr XmlSetter(void (BaseDomain::*p)(int32_t)) : i32(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(uint32_t)) : u32(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(int16_t)) : i16(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(uint16_t)) : u16(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(int8_t)) : i8(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(uint8_t)) : u8(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(int64_t)) : i64(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(bool)) : b(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(float)) : f(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(double)) : d(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(const std::string &)) : text(p) {}
    constexpr XmlSetter(bool (BaseDomain::*p)(const char *)) : fixed(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(const std::vector<int32_t> &)) : ints(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(const std::vector<std::string> &)) : texts(p) {}
    constexpr XmlSetter(void (BaseDomain::*p)(const std::set<std::string> &)) : textSet(p) {}
    constexpr XmlSetter(void (*p)(BaseDomain &, const void *)) : nested(p) {}
};

// One attribute or child of a table, in writing order.
struct XmlRow
{
    const char *name = nullptr; // attribute or child element name
    XmlKind kind = XmlKind::Int32;
    XmlRead read = XmlRead::Silent;
    XmlChild child = XmlChild::Keep;
    bool checkedWrite = false;        // nested write failure: child not appended, item write fails
    bool skipFailedChild = false;     // nested write failure: child not appended, item goes on
    bool floatToInt = false;          // int field read from a float text, truncated toward zero
    bool itemsRequired = false;       // value list: an item without its attribute fails the read
    const char *itemName = nullptr;   // lists of plain values: item element and attribute name
    const char *message = nullptr;    // name printed in a failure line in place of `name`
    int64_t preset = 0;               // Silent/Logged ints and bools: value of a missing attribute
    const char *presetText = nullptr; // Silent/Logged texts: value of a missing attribute
    // Nested children: the lines reported when the child is missing, when its nested reader
    // fails and when its nested writer fails (null: none), through the table's line sink.
    const char *missingLine = nullptr;
    const char *readFailedLine = nullptr;
    const char *writeFailedLine = nullptr;
    XmlGetter get{};
    XmlSetter set{};
    // Nested records and lists (thunks over the nested mapper class).
    bool (*writeNested)(const XmlRow &row, const BaseDomain &owner, XmlNodeRef child) = nullptr;
    bool (*readNested)(const XmlRow &row, XmlNodeRef child, BaseDomain &owner,
                       bool assignOnFailure) = nullptr;

    // Row modifiers, for one row of a table: xmlAttr(...).strict(), .preset(5), ...
    constexpr XmlRow &readAs(XmlRead style)
    {
        read = style;
        return *this;
    }
    constexpr XmlRow &withMessage(const char *text)
    {
        message = text;
        return *this;
    }
    constexpr XmlRow &withPreset(int64_t value)
    {
        preset = value;
        return *this;
    }
    constexpr XmlRow &withPresetText(const char *text)
    {
        presetText = text;
        return *this;
    }
    constexpr XmlRow &checked()
    {
        checkedWrite = true;
        return *this;
    }
    constexpr XmlRow &withLines(const char *missing, const char *readFailed, const char *writeFailed)
    {
        missingLine = missing;
        readFailedLine = readFailed;
        writeFailedLine = writeFailed;
        return *this;
    }
    constexpr XmlRow &skippedWhenFailing()
    {
        skipFailedChild = true;
        return *this;
    }
    constexpr XmlRow &readFromFloat()
    {
        floatToInt = true;
        return *this;
    }
    constexpr XmlRow &withItemsRequired()
    {
        itemsRequired = true;
        return *this;
    }
};

// The three lines of a child list, by the rule every mapper with them follows:
//   xmlList<...>("AlarmOutActionList").VM_CHILD_LINES("NODE_ALARM_OUT_ACTION_LIST",
//       "AlarmOutActionList", "AlarmOutActionList")
// reports "getConfigNode NODE_ALARM_OUT_ACTION_LIST failed\n" when the child is missing,
// "parseDomainXmlNode objAlarmOutActionList failed\n" when its reader fails (also after a miss)
// and "createDomainXmlNode AlarmOutActionList failed \n" when its writer fails.
#define VM_CHILD_LINES(nodeConstant, objectName, writtenName)                                                \
    withLines("getConfigNode " nodeConstant " failed\n", "parseDomainXmlNode obj" objectName " failed\n",    \
              "createDomainXmlNode " writtenName " failed \n")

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
    // Where the child lines of the rows go: with a tag, through debugPrint at `lineLevel` with
    // the tag as the file name; without one, to standard output. The logged failure lines
    // of the rows take the same way.
    const char *lineTag = nullptr;
    int lineLevel = 0;
};

// The item and list writers and readers of a table are declared in TableMapperClass.h. The two
// slots of a table mapper (MapperShape.h's shape with the table's item operations), over the
// record class's operations; `typeId` is the type id the mapper accepts.
bool xmlTableSlotWrite(const XmlTable &table, const DomainRecordOps &ops, int typeId, const BaseDomain &record,
                       XmlNodeRef node);
bool xmlTableSlotRead(const XmlTable &table, const DomainRecordOps &ops, int typeId, XmlNodeRef node,
                      BaseDomain &record);

// The failure lines, for hand-written readers.
void xmlPrintStrictFailure(const char *className, const char *attribute);
void xmlPrintLoggedFailure(const char *attribute);
// A child line of a table, through its sink (see XmlTable::lineTag); nothing for null.
void xmlPrintChildLine(const XmlTable &table, const char *line);
// The logged line of a table: through debugPrint when the table has a line tag.
void xmlPrintLoggedFailure(const XmlTable &table, const char *attribute);

// ---- Row builders (the accessor pair decides the value kind) ----
//
// Every row builder is a constant expression, so that a table (constexpr XmlRow rows[], a
// constexpr VM_XML_TABLE) is laid out by the compiler and nothing runs at start-up. xmlAttr and
// xmlValues are macros only to convert the record's member pointers to BaseDomain's where they are
// written: the compiler folds that conversion only for a named member, not for a parameter.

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
template <> constexpr XmlKind xmlKindOf<const std::string &>()
{
    return XmlKind::Text;
}
template <> constexpr XmlKind xmlKindOf<std::string>()
{
    return XmlKind::TextCopy;
}
template <> constexpr XmlKind xmlKindOf<const char *>()
{
    return XmlKind::FixedText;
}
template <> constexpr XmlKind xmlKindOf<const std::vector<int32_t> &>()
{
    return XmlKind::IntList;
}
template <> constexpr XmlKind xmlKindOf<const std::vector<std::string> &>()
{
    return XmlKind::TextList;
}
template <> constexpr XmlKind xmlKindOf<const std::set<std::string> &>()
{
    return XmlKind::TextSet;
}

namespace xmlrow {
// The BaseDomain member pointer types of a record's getter and setter (never called; only their
// types are used). A getter overloaded on const resolves to its const form.
template <class T, class R> auto baseGetter(T (R::*)() const) -> T (BaseDomain::*)() const;
template <class T, class R> auto baseSetter(void (R::*)(T)) -> void (BaseDomain::*)(T);
template <class R> auto baseSetter(bool (R::*)(const char *)) -> bool (BaseDomain::*)(const char *);

// An attribute or a list of plain values over BaseDomain accessors; the getter's type decides
// the kind, the setter must fit it.
template <class T, class S> constexpr XmlRow attr(const char *name, T (BaseDomain::*get)() const, S set)
{
    XmlRow row;
    row.name = name;
    row.kind = xmlKindOf<T>();
    row.get = XmlGetter(get);
    row.set = XmlSetter(set);
    return row;
}
template <class T, class S>
constexpr XmlRow values(const char *name, const char *itemName, T (BaseDomain::*get)() const, S set)
{
    static_assert(std::is_same_v<T, const std::vector<int32_t> &> ||
                      std::is_same_v<T, const std::vector<std::string> &> ||
                      std::is_same_v<T, const std::set<std::string> &>,
                  "a list of plain values holds ints or texts");
    XmlRow row = attr(name, get, set);
    row.itemName = itemName;
    return row;
}
template <class S>
constexpr XmlRow joinedInts(const char *name, const std::vector<int32_t> &(BaseDomain::*get)() const, S set)
{
    XmlRow row = attr(name, get, set);
    row.kind = XmlKind::JoinedInts;
    return row;
}
} // namespace xmlrow

// An attribute: xmlAttr("Year", &TimeStruct::getYear, &TimeStruct::setYear). Ints of every
// width, bool, float, double, texts (by reference or by copy) and fixed texts.
#define xmlAttr(name, get, set)                                                                              \
    xmlrow::attr(name, static_cast<decltype(xmlrow::baseGetter(get))>(get),                                  \
                 static_cast<decltype(xmlrow::baseSetter(set))>(set))

// A list of plain values: a child `name` holding one element `itemName` per value, the value in
// an attribute also named `itemName`. Read back keeping the field when no item is there.
#define xmlValues(name, itemName, get, set)                                                                  \
    xmlrow::values(name, itemName, static_cast<decltype(xmlrow::baseGetter(get))>(get),                      \
                   static_cast<decltype(xmlrow::baseSetter(set))>(set))

// A list of ints in one text attribute, joined by ",": written "%d" values with no blanks (an
// empty list as an empty text); read by cutting at every "," (n commas give n + 1 values, an
// empty or unreadable one giving 0); a missing attribute reads as an empty list (Silent).
#define xmlJoinedInts(name, get, set)                                                                        \
    xmlrow::joinedInts(name, static_cast<decltype(xmlrow::baseGetter(get))>(get),                            \
                       static_cast<decltype(xmlrow::baseSetter(set))>(set))

// Thunks between a row and the nested mapper class M (instantiated once per nested mapper) and
// the row's accessors (one small pair per nested row).
namespace xmlrow {
template <class R, class V, const V &(R::*Get)() const> const void *nestedGet(const BaseDomain &owner)
{
    return &(static_cast<const R &>(owner).*Get)();
}
template <class R, class V, void (R::*Set)(const V &)> void nestedSet(BaseDomain &owner, const void *value)
{
    (static_cast<R &>(owner).*Set)(*static_cast<const V *>(value));
}

template <class M> bool writeRecord(const XmlRow &row, const BaseDomain &owner, XmlNodeRef child)
{
    using X = typename M::Record;
    M mapper;
    return mapper.createDomainXmlNode(*static_cast<const X *>(row.get.nested(owner)), child);
}

// Reads into a fresh record made by the class's operations, then hands it to the setter (also
// when the read failed, with assignOnFailure).
template <class M> bool readRecord(const XmlRow &row, XmlNodeRef child, BaseDomain &owner, bool assignOnFailure)
{
    using X = typename M::Record;
    // Owned here: a mapper that raises (a full pointer registry) leaves nothing behind.
    std::unique_ptr<BaseDomain> fresh(domainRecordOps<X>().create());
    M mapper;
    const bool read = child.get() && mapper.parseDomainXmlNode(child, static_cast<X &>(*fresh));
    if (read || assignOnFailure)
        row.set.nested(owner, static_cast<const X *>(fresh.get()));
    return read;
}

template <class M> bool writeList(const XmlRow &row, const BaseDomain &owner, XmlNodeRef child)
{
    using X = typename M::Record;
    M mapper;
    return xmlListWrite(mapper, *static_cast<const RecordList<X> *>(row.get.nested(owner)), child);
}

template <class M> bool readList(const XmlRow &row, XmlNodeRef child, BaseDomain &owner, bool assignOnFailure)
{
    using X = typename M::Record;
    RecordList<X> items;
    M mapper;
    const bool read = child.get() && xmlListRead(mapper, child, items);
    if (read || assignOnFailure)
        row.set.nested(owner, &items);
    return read;
}

constexpr XmlRow nested(const char *name, XmlKind kind, XmlChild policy)
{
    XmlRow row;
    row.name = name;
    row.kind = kind;
    row.child = policy;
    return row;
}
} // namespace xmlrow

// A nested record child, written and read by the item operations of mapper M; the record class
// R and its accessors are template arguments (an inherited accessor names its own class):
// xmlRecord<VersionXml, DeviceBaseInfo, &DeviceBaseInfo::getVersion, &DeviceBaseInfo::setVersion>("Version").
template <class M, class R, const typename M::Record &(R::*Get)() const,
          void (R::*Set)(const typename M::Record &)>
constexpr XmlRow xmlRecord(const char *name, XmlChild policy = XmlChild::Keep)
{
    using X = typename M::Record;
    XmlRow row = xmlrow::nested(name, XmlKind::Record, policy);
    row.get = XmlGetter(&xmlrow::nestedGet<R, X, Get>);
    row.set = XmlSetter(&xmlrow::nestedSet<R, X, Set>);
    row.writeNested = &xmlrow::writeRecord<M>;
    row.readNested = &xmlrow::readRecord<M>;
    return row;
}

// A nested list child, written and read by the list operations of mapper M:
// xmlList<ChannelInfoXml, R, &R::getChannelInfoList, &R::setChannelInfoList>("ChannelInfoList").
template <class M, class R, const RecordList<typename M::Record> &(R::*Get)() const,
          void (R::*Set)(const RecordList<typename M::Record> &)>
constexpr XmlRow xmlList(const char *name, XmlChild policy = XmlChild::Replace)
{
    using V = RecordList<typename M::Record>;
    XmlRow row = xmlrow::nested(name, XmlKind::List, policy);
    row.get = XmlGetter(&xmlrow::nestedGet<R, V, Get>);
    row.set = XmlSetter(&xmlrow::nestedSet<R, V, Set>);
    row.writeNested = &xmlrow::writeList<M>;
    row.readNested = &xmlrow::readList<M>;
    return row;
}

// A table's rows are a constant (constexpr XmlRow rows[]); reading one here makes a row array
// that is not fail to compile instead of being filled at start-up.
namespace xmlrow {
template <std::size_t N> consteval const XmlRow *constantRows(const XmlRow (&rows)[N])
{
    (void)rows[0].name;
    return rows;
}
} // namespace xmlrow

// ---- The thin mapper class ----

// The class body is VM_TABLE_MAPPER (TableMapperClass.h). In the mapper's source file, after its
// table: defines the mapper's operations over `Table`.
#define VM_TABLE_MAPPER_DEFINE(MapperClass, Table)                                                           \
    const XmlTable &MapperClass::table()                                                                     \
    {                                                                                                        \
        return Table;                                                                                        \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)        \
    {                                                                                                        \
        return xmlTableSlotWrite(Table, domainRecordOps<Record>(), Record::kTypeId, record, node);           \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)               \
    {                                                                                                        \
        return xmlTableSlotRead(Table, domainRecordOps<Record>(), Record::kTypeId, node, record);            \
    }

#define VM_XML_TABLE(Name, ClassName, RecordClass, ItemName, Rows, ...)                                      \
    XmlTable Name                                                                                            \
    {                                                                                                        \
        ClassName, RecordClass::kTypeId, ItemName, xmlrow::constantRows(Rows),                               \
            sizeof(Rows) / sizeof(Rows[0]), __VA_ARGS__                                                      \
    }
