#pragma once

// Records that travel only inside others: attribute pair sets, storage partitions, weekly reboot
// times, recorder alarm actions, external serial ports and IP ranges.

#include "domain/TableMapperClass.h"

class ExternComInfo;
class IpRangeInfo;
class NVRAlarmAction;
class PartionalDevice;
class RebootWeekTime;
class ZQAttributeList;

class PartionalDeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(PartionalDevice)
};

class RebootWeekTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(RebootWeekTime)
};

class NVRAlarmActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRAlarmAction)
};

class ExternComInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(ExternComInfo)
};

class IpRangeInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(IpRangeInfo)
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
