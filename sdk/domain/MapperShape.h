#pragma once

// The shape every mapper shares around its item writer and item reader: the list writer, the
// list reader and the two type-tested slots. Templates over the mapper class M, which gives
//   using Record = <its record class>;
//   static int typeId();          // the record type id it accepts
//   static const char* itemName(); // the element name of each list item
//   bool createDomainXmlNode(const Record&, SafePointer<DomainXmlNode>&);   // item writer
//   bool parseDomainXmlNode(SafePointer<DomainXmlNode>&, Record&);          // item reader
// Instantiate them in a hand-written mapper's own source only (table mappers use TableMapper.h's).

#include "domain/DomainContainer.h"
#include "domain/DomainRecordOps.h"
#include "domain/DomainXmlNode.h"
#include "domain/IDomainXml.h"

#include <vector>

// Calls `visit(context, child)` for every child element of `node`, in document order, with a
// node that reads the child in place; stops at the first false. False for an empty handle.
// The child handle is valid during its call only and is re-pointed to the next child: copy
// the node (new DomainXmlNode(*child)) to keep it.
bool xmlVisitChildren(const SafePointer<DomainXmlNode> &node,
                      bool (*visit)(void *context, SafePointer<DomainXmlNode> &child), void *context);

// The first child element named `name`, read in place (valid while the tree is unchanged); an
// empty handle when there is none or the node is empty.
SafePointer<DomainXmlNode> xmlChildView(const SafePointer<DomainXmlNode> &node, const char *name);
// As xmlVisitChildren, over the child elements named `name` only.
bool xmlVisitChildrenNamed(const SafePointer<DomainXmlNode> &node, const char *name,
                           bool (*visit)(void *context, SafePointer<DomainXmlNode> &child), void *context);

// The list engine over any record class, through the class's operations (DomainRecordOps.h) and
// a mapper's item operation; `list` is a RecordList of the class, `mapper` the mapper object.
using XmlItemWriter = bool (*)(void *mapper, const BaseDomain &record, SafePointer<DomainXmlNode> &node);
using XmlItemReader = bool (*)(void *mapper, SafePointer<DomainXmlNode> &node, BaseDomain &record);
bool xmlAnyListWrite(const DomainRecordOps &ops, XmlItemWriter write, void *mapper, const char *itemName,
                     const RecordListCore *list, SafePointer<DomainXmlNode> &node);
bool xmlAnyListRead(const DomainRecordOps &ops, XmlItemReader read, void *mapper, SafePointer<DomainXmlNode> &node,
                    RecordListCore *list);
// The slots over any record class: type test, then the list path or the item operation.
bool xmlAnySlotWrite(const DomainRecordOps &ops, int typeId, XmlItemWriter write, void *mapper,
                     const char *itemName, const BaseDomain &record, SafePointer<DomainXmlNode> &node);
bool xmlAnySlotRead(const DomainRecordOps &ops, int typeId, XmlItemReader read, void *mapper,
                    SafePointer<DomainXmlNode> &node, BaseDomain &record);

// The item operations of mapper M, behind the engine's function pointers.
template <class M> bool xmlItemWrite(void *mapper, const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return static_cast<M *>(mapper)->createDomainXmlNode(static_cast<const typename M::Record &>(record), node);
}
template <class M> bool xmlItemRead(void *mapper, SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return static_cast<M *>(mapper)->parseDomainXmlNode(node, static_cast<typename M::Record &>(record));
}

// List writer: one item element per record, named itemName(); stops at the first failing item,
// which is not appended.
template <class M>
bool xmlListWrite(M &mapper, const RecordList<typename M::Record> &records, SafePointer<DomainXmlNode> &node)
{
    return xmlAnyListWrite(domainRecordOps<typename M::Record>(), &xmlItemWrite<M>, &mapper, M::itemName(),
                           &records, node);
}

// List reader: one fresh record per child element, whatever its name, appended to `records`;
// stops at the first failing item (the records read before stay).
template <class M>
bool xmlListRead(M &mapper, SafePointer<DomainXmlNode> &node, RecordList<typename M::Record> &records)
{
    return xmlAnyListRead(domainRecordOps<typename M::Record>(), &xmlItemRead<M>, &mapper, node, &records);
}

// Slot createDomainXmlNode: type test, then the list writer or the item writer.
template <class M> bool xmlSlotWrite(M &mapper, const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlAnySlotWrite(domainRecordOps<typename M::Record>(), M::typeId(), &xmlItemWrite<M>, &mapper,
                           M::itemName(), record, node);
}

// Slot parseDomainXmlNode: type test, then the item reader, or the list reader into a new
// list that replaces the list's items only when every item was read.
template <class M> bool xmlSlotRead(M &mapper, SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlAnySlotRead(domainRecordOps<typename M::Record>(), M::typeId(), &xmlItemRead<M>, &mapper, node,
                          record);
}
