/*
 * Maps two records to and from XML with constexpr row tables, and adds hand-written code for the
 * attribute pairs, which no row describes. The ZQAttributeList table carries writePairs and
 * readPairs as hooks beside its single attribute row, while RebootWeekTime needs only its table
 * and the mapper macro. The overloads on a single ZQAttributeList run the table, and the list
 * overloads call them once per item. The BaseDomain overloads hand the mapper itself to the slot
 * helpers.
 */
#include "xml/ZQAttributeListXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PrivilegeSystemRecords.h"

#include <map>
#include <string>
#include <vector>

// One table per mapper: attributes and children in the documented order.

namespace {
namespace ZQAttributeListRows {
using R = ZQAttributeList;
constexpr XmlRow kRows[] = {
    xmlAttr("AttributeSequenceName", &R::getAttributeSequenceName, &R::setAttributeSequenceName),
};
} // namespace ZQAttributeListRows
// Declared ahead of the table, which names both functions in its initializer. The definitions
// stand in a later unnamed namespace block, which is the same namespace within one source file.
bool writePairs(const BaseDomain &record, XmlNodeRef node);
bool readPairs(XmlNodeRef node, BaseDomain &record);
constexpr VM_XML_TABLE(kZQAttributeListXml, "ZQAttributeListXml", ZQAttributeList, "ZQAttributeList",
                       ZQAttributeListRows::kRows, nullptr, writePairs, readPairs);

namespace RebootWeekTimeRows {
using R = RebootWeekTime;
constexpr XmlRow kRows[] = {
    xmlAttr("Week", &R::getWeek, &R::setWeek),
    xmlValues("TimeList", "Time", &R::getTimeList, &R::setTimeList),
};
} // namespace RebootWeekTimeRows
constexpr VM_XML_TABLE(kRebootWeekTimeXml, "RebootWeekTimeXml", RebootWeekTime, "RebootWeekTime",
                       RebootWeekTimeRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(RebootWeekTimeXml, kRebootWeekTimeXml)

namespace {
bool writePairs(const BaseDomain &record, XmlNodeRef node)
{
    // The element is added even when the map is empty. readPairs then finds it and sets an empty
    // map; without it, the target record would keep its old pairs.
    SafePointer<DomainXmlNode> sequence(new DomainXmlNode("AttributeSequence"));
    for (const auto &[name, value] : static_cast<const ZQAttributeList &>(record).getAttributeSequence()) {
        SafePointer<DomainXmlNode> pair(new DomainXmlNode("Attribute"));
        pair->setProperty("AttributeName", name);
        pair->setProperty("AttributeValue", value);
        sequence->adoptChildNode(pair);
    }
    node->adoptChildNode(sequence);
    return true;
}

// Every child of the first "AttributeSequence", whatever its name, read in place: the first
// pair of a name stays, a child without both texts is skipped. No "AttributeSequence": the
// pairs stay.
bool readPairs(XmlNodeRef node, BaseDomain &record)
{
    struct Read
    {
        bool found = false;
        ZQAttributeMap pairs;
    } read;
    // The lambdas capture nothing, so results travel through the context pointer: Read for the
    // outer visit, the map alone for the inner one.
    xmlVisitChildren(
        node,
        [](void *context, SafePointer<DomainXmlNode> &child) {
            std::string name;
            child->getName(name);
            if (name != "AttributeSequence")
                return true;
            auto &r = *static_cast<Read *>(context);
            // Set before the pairs are read, so a sequence that yields no usable pair still
            // replaces the record's map.
            r.found = true;
            xmlVisitChildren(
                child,
                [](void *pairs, SafePointer<DomainXmlNode> &item) {
                    std::string key;
                    std::string value;
                    // emplace leaves an existing key alone: A=1 followed by A=2 gives A=1, where
                    // assignment through the index operator would give 2.
                    if (item->getProperty("AttributeName", key) && item->getProperty("AttributeValue", value))
                        static_cast<ZQAttributeMap *>(pairs)->emplace(key, value);
                    return true;
                },
                &r.pairs);
            // Stops the outer visit, so a second "AttributeSequence" adds nothing.
            return false;
        },
        &read);
    if (read.found)
        static_cast<ZQAttributeList &>(record).setAttributeSequence(read.pairs);
    return true;
}
} // namespace

int ZQAttributeListXml::typeId()
{
    return ZQAttributeList::kTypeId;
}

bool ZQAttributeListXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlSlotWrite(*this, record, node);
}

bool ZQAttributeListXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlSlotRead(*this, node, record);
}

bool ZQAttributeListXml::createDomainXmlNode(const ZQAttributeList &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(kZQAttributeListXml, record, node);
}

bool ZQAttributeListXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, ZQAttributeList &record)
{
    return xmlTableRead(kZQAttributeListXml, node, record);
}

bool ZQAttributeListXml::createDomainXmlNode(const RecordList<ZQAttributeList> &records,
                                             SafePointer<DomainXmlNode> &node)
{
    if (!node.get())
        return false;
    for (const ZQAttributeList &record : records) {
        SafePointer<DomainXmlNode> item(new DomainXmlNode(itemName()));
        // The item joins the parent only after it was written, so a failed record leaves no
        // half-filled element. The result is still true, and the caller can't learn of the skipped
        // record from it.
        if (createDomainXmlNode(record, item))
            node->adoptChildNode(item);
    }
    return true;
}

bool ZQAttributeListXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node,
                                            RecordList<ZQAttributeList> &records)
{
    return xmlVisitChildren(
        node,
        [](void *context, SafePointer<DomainXmlNode> &child) {
            // Records are appended; whatever the list held before stays.
            auto &list = *static_cast<RecordList<ZQAttributeList> *>(context);
            // A fresh record per child, because readPairs leaves the old pairs in place when a
            // child has no "AttributeSequence"; a shared record would pass them on to the next
            // item.
            ZQAttributeList item;
            ZQAttributeListXml mapper;
            if (mapper.parseDomainXmlNode(child, item))
                list.push_back(item);
            return true;
        },
        &records);
}
