#include "domain/TableMapper.h"

#include "base/DebugPrint.h"
#include "domain/XmlValueText.h"

#include <tinyxml.h>

#include <cstdio>

void xmlPrintStrictFailure(const char *className, const char *attribute)
{
    std::printf("%s::parseDomainXmlNode get %s failed \n", className, attribute);
}

void xmlPrintLoggedFailure(const char *attribute)
{
    std::printf("getProperty get %s failed \n", attribute);
}

void xmlPrintChildLine(const XmlTable &table, const char *line)
{
    if (!line)
        return;
    if (table.lineTag)
        debugPrint(table.lineLevel, table.lineTag, "%s", line);
    else
        std::fputs(line, stdout);
}

void xmlPrintLoggedFailure(const XmlTable &table, const char *attribute)
{
    if (table.lineTag)
        debugPrint(table.lineLevel, table.lineTag, "getProperty get %s failed \n", attribute);
    else
        xmlPrintLoggedFailure(attribute);
}

bool xmlVisitChildren(const SafePointer<DomainXmlNode> &node,
                      bool (*visit)(void *context, SafePointer<DomainXmlNode> &child), void *context)
{
    if (!node.get())
        return false;
    const TiXmlElement *element = node->element();
    if (!element)
        return true;
    // One view node serves every child in turn.
    SafePointer<DomainXmlNode> view;
    for (const TiXmlElement *child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (view.get())
            view->reborrow(child);
        else
            view = DomainXmlNode::held(DomainXmlNode::borrow(child));
        if (!visit(context, view))
            return false;
    }
    return true;
}

SafePointer<DomainXmlNode> xmlChildView(const SafePointer<DomainXmlNode> &node, const char *name)
{
    const TiXmlElement *element = node.get() ? node->element() : nullptr;
    const TiXmlElement *child = element ? element->FirstChildElement(name) : nullptr;
    return child ? DomainXmlNode::held(DomainXmlNode::borrow(child)) : SafePointer<DomainXmlNode>();
}

bool xmlVisitChildrenNamed(const SafePointer<DomainXmlNode> &node, const char *name,
                           bool (*visit)(void *context, SafePointer<DomainXmlNode> &child), void *context)
{
    const TiXmlElement *element = node.get() ? node->element() : nullptr;
    if (!element)
        return node.get() != nullptr;
    SafePointer<DomainXmlNode> view;
    for (const TiXmlElement *child = element->FirstChildElement(name); child;
         child = child->NextSiblingElement(name)) {
        if (view.get())
            view->reborrow(child);
        else
            view = DomainXmlNode::held(DomainXmlNode::borrow(child));
        if (!visit(context, view))
            return false;
    }
    return true;
}

bool xmlAnyListWrite(const DomainRecordOps &ops, XmlItemWriter write, void *mapper, const char *itemName,
                     const RecordListCore *list, SafePointer<DomainXmlNode> &node)
{
    if (!node.get())
        return false;
    const std::size_t count = ops.listSize(list);
    for (std::size_t i = 0; i < count; ++i) {
        SafePointer<DomainXmlNode> item(new DomainXmlNode(itemName));
        if (!write(mapper, ops.listItem(list, i), item))
            return false;
        node->adoptChildNode(item);
    }
    return true;
}

bool xmlAnyListRead(const DomainRecordOps &ops, XmlItemReader read, void *mapper,
                    SafePointer<DomainXmlNode> &node, RecordListCore *list)
{
    struct Context
    {
        const DomainRecordOps &ops;
        XmlItemReader read;
        void *mapper;
        RecordListCore *list;
    } context{ops, read, mapper, list};
    return xmlVisitChildren(
        node,
        [](void *opaque, SafePointer<DomainXmlNode> &child) {
            Context &c = *static_cast<Context *>(opaque);
            // Read in place at the end of the list; a failing item is dropped again.
            if (c.read(c.mapper, child, c.ops.listAppend(c.list)))
                return true;
            c.ops.listDropLast(c.list);
            return false;
        },
        &context);
}

bool xmlAnySlotWrite(const DomainRecordOps &ops, int typeId, XmlItemWriter write, void *mapper,
                     const char *itemName, const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    bool isList = false;
    if (!IDomainXml::matchDomainType(record, typeId, isList))
        return false;
    if (isList)
        return xmlAnyListWrite(ops, write, mapper, itemName, domainContainerItems(record), node);
    return write(mapper, record, node);
}

bool xmlAnySlotRead(const DomainRecordOps &ops, int typeId, XmlItemReader read, void *mapper,
                    SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    bool isList = false;
    if (!IDomainXml::matchDomainType(record, typeId, isList))
        return false;
    if (!isList)
        return read(mapper, node, record);
    RecordListCore *items = ops.listNew();
    const bool ok = xmlAnyListRead(ops, read, mapper, node, items);
    if (ok)
        domainContainerItems(record)->swap(*items);
    ops.listDelete(items);
    return ok;
}

namespace {
// The first child element named `name`, read in place; an empty handle when there is none.
SafePointer<DomainXmlNode> childView(const SafePointer<DomainXmlNode> &node, const char *name)
{
    const TiXmlElement *element = node->element();
    const TiXmlElement *child = element ? element->FirstChildElement(name) : nullptr;
    if (!child)
        return SafePointer<DomainXmlNode>();
    return DomainXmlNode::held(DomainXmlNode::borrow(child));
}

bool writeAttribute(const XmlRow &row, const BaseDomain &r, DomainXmlNode &node)
{
    const XmlGetter &g = row.get;
    switch (row.kind) {
    case XmlKind::Int32:
        return node.setProperty(row.name, static_cast<int>((r.*g.i32)()));
    case XmlKind::UInt32:
        return node.setProperty(row.name, static_cast<int>((r.*g.u32)()));
    case XmlKind::Int16:
        return node.setProperty(row.name, static_cast<int>((r.*g.i16)()));
    case XmlKind::UInt16:
        return node.setProperty(row.name, static_cast<int>((r.*g.u16)()));
    case XmlKind::Int8:
        return node.setProperty(row.name, static_cast<int>((r.*g.i8)()));
    case XmlKind::UInt8:
        return node.setProperty(row.name, static_cast<int>((r.*g.u8)()));
    case XmlKind::Int64:
        // The wire form carries the low 32 bits only.
        return node.setProperty(row.name, static_cast<int>(static_cast<uint32_t>((r.*g.i64)())));
    case XmlKind::Bool:
        return node.setProperty(row.name, (r.*g.b)());
    case XmlKind::Float:
        return node.setProperty(row.name, (r.*g.f)());
    case XmlKind::Double:
        return node.setProperty(row.name, (r.*g.d)());
    case XmlKind::Text:
        return node.setProperty(row.name, (r.*g.text)());
    case XmlKind::TextCopy:
        return node.setProperty(row.name, (r.*g.textCopy)());
    case XmlKind::FixedText:
        return node.setProperty(row.name, (r.*g.fixed)());
    case XmlKind::JoinedInts: {
        const std::vector<int32_t> &values = (r.*g.ints)();
        std::string text;
        for (std::size_t i = 0; i < values.size(); ++i) {
            char number[16];
            xmlIntText(values[i], number);
            if (i > 0)
                text += ',';
            text += number;
        }
        return node.setProperty(row.name, text);
    }
    default:
        return true;
    }
}

// The ints of a comma-joined text: every cut between commas is one value, empty text none.
std::vector<int32_t> splitJoinedInts(const std::string &text)
{
    std::vector<int32_t> values;
    if (text.empty())
        return values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        values.push_back(xmlIntValue(text.substr(start, comma - start).c_str()));
        if (comma == std::string::npos)
            return values;
        start = comma + 1;
    }
}

// Stores an int read from an attribute into a field of the row's width (the low bits).
void storeIntegral(const XmlRow &row, BaseDomain &r, int value)
{
    const XmlSetter &s = row.set;
    switch (row.kind) {
    case XmlKind::Int32:
        (r.*s.i32)(value);
        break;
    case XmlKind::UInt32:
        (r.*s.u32)(static_cast<uint32_t>(value));
        break;
    case XmlKind::Int16:
        (r.*s.i16)(static_cast<int16_t>(value));
        break;
    case XmlKind::UInt16:
        (r.*s.u16)(static_cast<uint16_t>(value));
        break;
    case XmlKind::Int8:
        (r.*s.i8)(static_cast<int8_t>(value));
        break;
    case XmlKind::UInt8:
        (r.*s.u8)(static_cast<uint8_t>(value));
        break;
    case XmlKind::Int64:
        (r.*s.i64)(static_cast<int64_t>(value));
        break;
    default:
        break;
    }
}

// Reads one attribute row. Answers false only for a failing strict read.
bool readAttribute(const XmlTable &table, const XmlRow &row, const DomainXmlNode &node, BaseDomain &r)
{
    if (row.read == XmlRead::NotRead)
        return true;
    const char *shownName = row.message ? row.message : row.name;
    const XmlSetter &s = row.set;
    // Reads the attribute into a preset local; on a miss decides by the style whether to
    // print, fail, store or keep. Answers whether to store the local.
    auto settle = [&](bool present) -> int {
        if (present)
            return 1;
        switch (row.read) {
        case XmlRead::Optional:
            return 0;
        case XmlRead::Strict:
            xmlPrintStrictFailure(table.className, shownName);
            return -1;
        case XmlRead::StrictGoOn:
            xmlPrintStrictFailure(table.className, shownName);
            return 1;
        case XmlRead::Logged:
            xmlPrintLoggedFailure(table, shownName);
            return 1;
        case XmlRead::Required:
            return -1;
        default:
            return 1;
        }
    };
    switch (row.kind) {
    case XmlKind::Int32:
    case XmlKind::UInt32:
    case XmlKind::Int16:
    case XmlKind::UInt16:
    case XmlKind::Int8:
    case XmlKind::UInt8:
    case XmlKind::Int64: {
        int value = 0;
        bool present = false;
        if (row.floatToInt) {
            // A float text truncated toward zero; NaN and out-of-range values clamp.
            float real = 0;
            present = node.getProperty(row.name, real);
            value = real != real ? 0
                    : real >= 2147483647.0f ? 2147483647
                    : real <= -2147483648.0f ? -2147483647 - 1
                                              : static_cast<int>(real);
        } else {
            present = node.getProperty(row.name, value);
        }
        if (!present)
            value = static_cast<int>(row.preset);
        const int decision = settle(present);
        if (decision < 0)
            return false;
        if (decision > 0)
            storeIntegral(row, r, value);
        return true;
    }
    case XmlKind::Bool: {
        bool value = row.preset != 0;
        const int decision = settle(node.getProperty(row.name, value));
        if (decision < 0)
            return false;
        if (decision > 0)
            (r.*s.b)(value);
        return true;
    }
    case XmlKind::Float: {
        float value = 0;
        const int decision = settle(node.getProperty(row.name, value));
        if (decision < 0)
            return false;
        if (decision > 0)
            (r.*s.f)(value);
        return true;
    }
    case XmlKind::Double: {
        double value = 0;
        const int decision = settle(node.getProperty(row.name, value));
        if (decision < 0)
            return false;
        if (decision > 0)
            (r.*s.d)(value);
        return true;
    }
    case XmlKind::Text:
    case XmlKind::TextCopy:
    case XmlKind::FixedText: {
        std::string value = row.presetText ? row.presetText : "";
        const int decision = settle(node.getProperty(row.name, value));
        if (decision < 0)
            return false;
        if (decision > 0) {
            if (row.kind == XmlKind::FixedText)
                (r.*s.fixed)(value.c_str());
            else
                (r.*s.text)(value);
        }
        return true;
    }
    case XmlKind::JoinedInts: {
        std::string value;
        const int decision = settle(node.getProperty(row.name, value));
        if (decision < 0)
            return false;
        if (decision > 0)
            (r.*s.ints)(splitJoinedInts(value));
        return true;
    }
    default:
        return true;
    }
}

void writeValueList(const XmlRow &row, const BaseDomain &r, DomainXmlNode &node)
{
    SafePointer<DomainXmlNode> list(new DomainXmlNode(row.name));
    if (row.kind == XmlKind::IntList) {
        for (int32_t value : (r.*row.get.ints)()) {
            SafePointer<DomainXmlNode> item(new DomainXmlNode(row.itemName));
            item->setProperty(row.itemName, static_cast<int>(value));
            list->adoptChildNode(item);
        }
    } else if (row.kind == XmlKind::TextSet) {
        for (const std::string &value : (r.*row.get.textSet)()) {
            SafePointer<DomainXmlNode> item(new DomainXmlNode(row.itemName));
            item->setProperty(row.itemName, value);
            list->adoptChildNode(item);
        }
    } else {
        for (const std::string &value : (r.*row.get.texts)()) {
            SafePointer<DomainXmlNode> item(new DomainXmlNode(row.itemName));
            item->setProperty(row.itemName, value);
            list->adoptChildNode(item);
        }
    }
    node.adoptChildNode(list);
}

// A text set is kept when its list child is missing; a present child replaces it by the texts
// of its items of the item name (an item without the attribute adds the empty text), each once.
void readTextSet(const XmlRow &row, const DomainXmlNode &node, BaseDomain &r)
{
    const TiXmlElement *element = node.element();
    const TiXmlElement *list = element ? element->FirstChildElement(row.name) : nullptr;
    if (!list)
        return;
    std::set<std::string> values;
    for (const TiXmlElement *item = list->FirstChildElement(row.itemName); item;
         item = item->NextSiblingElement(row.itemName)) {
        const char *text = item->Attribute(row.itemName);
        values.insert(text ? text : "");
    }
    (r.*row.set.textSet)(values);
}

// Kept when the list child is missing or holds no item of the item name; otherwise replaced by
// the values of the items that carry the attribute, in document order. False (the item read
// fails, silently) for a missing list child under a requiring policy, and for an item without
// its attribute when the row requires them.
bool readValueList(const XmlRow &row, const DomainXmlNode &node, BaseDomain &r)
{
    const TiXmlElement *element = node.element();
    const TiXmlElement *list = element ? element->FirstChildElement(row.name) : nullptr;
    if (!list && (row.child == XmlChild::Require || row.child == XmlChild::RequireAll))
        return false;
    const TiXmlElement *item = list ? list->FirstChildElement(row.itemName) : nullptr;
    if (!item)
        return true;
    if (row.kind == XmlKind::IntList) {
        std::vector<int32_t> values;
        for (; item; item = item->NextSiblingElement(row.itemName)) {
            if (const char *text = item->Attribute(row.itemName))
                values.push_back(xmlIntValue(text));
            else if (row.itemsRequired)
                return false;
        }
        (r.*row.set.ints)(values);
    } else {
        std::vector<std::string> values;
        for (; item; item = item->NextSiblingElement(row.itemName)) {
            if (const char *text = item->Attribute(row.itemName))
                values.emplace_back(text);
            else if (row.itemsRequired)
                return false;
        }
        (r.*row.set.texts)(values);
    }
    return true;
}

// Writes a nested record or list child. False only for a checked write whose nested writer
// failed; the child is then not appended.
bool writeNested(const XmlTable &table, const XmlRow &row, const BaseDomain &r, DomainXmlNode &node)
{
    SafePointer<DomainXmlNode> child(new DomainXmlNode(row.name));
    const bool written = row.writeNested(row, r, child);
    if (!written)
        xmlPrintChildLine(table, row.writeFailedLine);
    if (!written && row.checkedWrite)
        return false;
    if (!written && row.skipFailedChild)
        return true;
    node.adoptChildNode(child);
    return true;
}

// Reads a nested record or list child by the row's child policy, reporting the row's lines.
// False fails the item.
bool readNested(const XmlTable &table, const XmlRow &row, const SafePointer<DomainXmlNode> &node, BaseDomain &r)
{
    SafePointer<DomainXmlNode> child = childView(node, row.name);
    const bool found = child.get() != nullptr;
    if (!found)
        xmlPrintChildLine(table, row.missingLine);
    // Runs the nested reader (an empty handle fails at once) and reports its failure.
    auto readChild = [&](bool assignOnFailure) {
        const bool read = row.readNested(row, child, r, assignOnFailure);
        if (!read)
            xmlPrintChildLine(table, row.readFailedLine);
        return read;
    };
    switch (row.child) {
    case XmlChild::Replace:
        // A record is replaced only by what was read; a list in every case.
        readChild(row.kind == XmlKind::List);
        return true;
    case XmlChild::Reset:
        readChild(true);
        return true;
    case XmlChild::Keep:
        if (found)
            readChild(false);
        return true;
    case XmlChild::Require:
        if (!found)
            return false;
        // A failing nested record keeps the field and goes on; a failing list fails the item.
        return readChild(false) || row.kind == XmlKind::Record;
    case XmlChild::RequireAll:
        return found && readChild(false);
    }
    return true;
}
} // namespace

bool xmlTableWrite(const XmlTable &table, const BaseDomain &record, XmlNodeRef node)
{
    if (!node.get())
        return false;
    if (table.parent)
        xmlTableWrite(*table.parent, record, node);
    else
        BaseDomainXml::writeBase(record, node);
    DomainXmlNode &target = *node;
    for (std::size_t i = 0; i < table.rowCount; ++i) {
        const XmlRow &row = table.rows[i];
        switch (row.kind) {
        case XmlKind::Record:
        case XmlKind::List:
            if (!writeNested(table, row, record, target))
                return false;
            break;
        case XmlKind::IntList:
        case XmlKind::TextList:
        case XmlKind::TextSet:
            writeValueList(row, record, target);
            break;
        default:
            if (!writeAttribute(row, record, target) && table.strictWrite)
                return false;
            break;
        }
    }
    if (table.writeExtra)
        return table.writeExtra(record, node);
    return true;
}

int xmlTableTypeId(const XmlTable &table)
{
    return table.typeId;
}

const char *xmlTableItemName(const XmlTable &table)
{
    return table.itemName;
}

bool xmlTableRead(const XmlTable &table, XmlNodeRef node, BaseDomain &record)
{
    if (!node.get())
        return false;
    if (table.parent)
        xmlTableRead(*table.parent, node, record);
    else
        BaseDomainXml::readBase(node, record);
    const DomainXmlNode &source = *node;
    for (std::size_t i = 0; i < table.rowCount; ++i) {
        const XmlRow &row = table.rows[i];
        switch (row.kind) {
        case XmlKind::Record:
        case XmlKind::List:
            if (row.read != XmlRead::NotRead && !readNested(table, row, node, record))
                return false;
            break;
        case XmlKind::IntList:
        case XmlKind::TextList:
            if (row.read != XmlRead::NotRead && !readValueList(row, source, record))
                return false;
            break;
        case XmlKind::TextSet:
            if (row.read != XmlRead::NotRead)
                readTextSet(row, source, record);
            break;
        default:
            if (!readAttribute(table, row, source, record))
                return false;
            break;
        }
    }
    if (table.readExtra)
        return table.readExtra(node, record);
    return true;
}

namespace {
// A table's item operations behind the list engine's function pointers.
bool tableItemWrite(void *table, const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(*static_cast<const XmlTable *>(table), record, node);
}
bool tableItemRead(void *table, SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlTableRead(*static_cast<const XmlTable *>(table), node, record);
}
void *tableArgument(const XmlTable &table)
{
    return const_cast<XmlTable *>(&table);
}
} // namespace

bool xmlTableListWrite(const XmlTable &table, const DomainRecordOps &ops, const RecordListCore *list, XmlNodeRef node)
{
    return xmlAnyListWrite(ops, &tableItemWrite, tableArgument(table), table.itemName, list, node);
}

bool xmlTableListRead(const XmlTable &table, const DomainRecordOps &ops, XmlNodeRef node, RecordListCore *list)
{
    return xmlAnyListRead(ops, &tableItemRead, tableArgument(table), node, list);
}

bool xmlTableSlotWrite(const XmlTable &table, const DomainRecordOps &ops, int typeId, const BaseDomain &record,
                       XmlNodeRef node)
{
    return xmlAnySlotWrite(ops, typeId, &tableItemWrite, tableArgument(table), table.itemName, record, node);
}

bool xmlTableSlotRead(const XmlTable &table, const DomainRecordOps &ops, int typeId, XmlNodeRef node,
                      BaseDomain &record)
{
    return xmlAnySlotRead(ops, typeId, &tableItemRead, tableArgument(table), node, record);
}
