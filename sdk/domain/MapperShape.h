#pragma once

// The shape every mapper shares around its item writer and item reader: the list writer, the
// list reader and the two type-tested slots. Templates over the mapper class M, which gives
//   using Record = <its record class>;
//   static int typeId();          // the record type id it accepts
//   static const char* itemName(); // the element name of each list item
//   bool createDomainXmlNode(const Record&, SafePointer<DomainXmlNode>&);   // item writer
//   bool parseDomainXmlNode(SafePointer<DomainXmlNode>&, Record&);          // item reader
// Instantiate them in the mapper's own source file only (VM_TABLE_MAPPER_DEFINE does).

#include "domain/DomainContainer.h"
#include "domain/DomainXmlNode.h"
#include "domain/IDomainXml.h"

#include <vector>

// Calls `visit(context, child)` for every child element of `node`, in document order, with a
// node that reads the child in place; stops at the first false. False for an empty handle.
// The child handle is valid during its call only and is re-pointed to the next child: copy
// the node (new DomainXmlNode(*child)) to keep it.
bool xmlVisitChildren(const SafePointer<DomainXmlNode> &node,
                      bool (*visit)(void *context, SafePointer<DomainXmlNode> &child), void *context);

// List writer: one item element per record, named itemName(); stops at the first failing item,
// which is not appended.
template <class M>
bool xmlListWrite(M &mapper, const std::vector<typename M::Record> &records, SafePointer<DomainXmlNode> &node)
{
    if (!node.get())
        return false;
    for (const typename M::Record &record : records) {
        SafePointer<DomainXmlNode> item(new DomainXmlNode(M::itemName()));
        if (!mapper.createDomainXmlNode(record, item))
            return false;
        node->adoptChildNode(item);
    }
    return true;
}

// List reader: one fresh record per child element, whatever its name, appended to `records`;
// stops at the first failing item (the records read before stay).
template <class M>
bool xmlListRead(M &mapper, SafePointer<DomainXmlNode> &node, std::vector<typename M::Record> &records)
{
    struct Context
    {
        M &mapper;
        std::vector<typename M::Record> &records;
    } context{mapper, records};
    return xmlVisitChildren(
        node,
        [](void *opaque, SafePointer<DomainXmlNode> &child) {
            Context &c = *static_cast<Context *>(opaque);
            typename M::Record fresh = domainFreshRecord<typename M::Record>();
            if (!c.mapper.parseDomainXmlNode(child, fresh))
                return false;
            c.records.push_back(std::move(fresh));
            return true;
        },
        &context);
}

// Slot createDomainXmlNode: type test, then the list writer or the item writer.
template <class M> bool xmlSlotWrite(M &mapper, const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    using R = typename M::Record;
    bool isList = false;
    if (!IDomainXml::matchDomainType(record, M::typeId(), isList))
        return false;
    if (isList)
        return xmlListWrite(mapper, static_cast<const DomainVectorContainer<R> &>(record).m_objDomainVector,
                            node);
    return mapper.createDomainXmlNode(static_cast<const R &>(record), node);
}

// Slot parseDomainXmlNode: type test, then the item reader, or the list reader into a new
// vector that replaces the list's items only when every item was read.
template <class M> bool xmlSlotRead(M &mapper, SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    using R = typename M::Record;
    bool isList = false;
    if (!IDomainXml::matchDomainType(record, M::typeId(), isList))
        return false;
    if (!isList)
        return mapper.parseDomainXmlNode(node, static_cast<R &>(record));
    std::vector<R> items;
    if (!xmlListRead(mapper, node, items))
        return false;
    static_cast<DomainVectorContainer<R> &>(record).m_objDomainVector = std::move(items);
    return true;
}
