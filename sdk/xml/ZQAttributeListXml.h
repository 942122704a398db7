#pragma once

// Records that travel only inside others: attribute pair sets and weekly reboot times (storage
// partitions, recorder alarm actions, external serial ports and IP ranges: PartionalDeviceXml.h).

#include "domain/TableMapperClass.h"

class RebootWeekTime;
class ZQAttributeList;

class RebootWeekTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(RebootWeekTime)
};

// A named pair set: the pairs under "AttributeSequence", one "Attribute" element each, in name
// order; read keeping the first pair of a name and skipping an item without both texts. Its
// list overloads skip an item that fails instead of stopping.
class ZQAttributeListXml : public IDomainXml
{
public:
    using Record = ZQAttributeList;
    static int typeId();
    static const char *itemName() { return "ZQAttributeList"; }
    bool createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node) override;
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record) override;
    bool createDomainXmlNode(const ZQAttributeList &record, SafePointer<DomainXmlNode> &node);
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, ZQAttributeList &record);
    bool createDomainXmlNode(const RecordList<ZQAttributeList> &records, SafePointer<DomainXmlNode> &node);
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<ZQAttributeList> &records);
};
