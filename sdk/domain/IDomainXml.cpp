#include "domain/IDomainXml.h"

#include "domain/DomainContainer.h"
#include "domain/MapperShape.h"

IDomainXml::~IDomainXml() = default;

bool IDomainXml::createDomainXmlNode(const BaseDomain &, SafePointer<DomainXmlNode> &)
{
    return false;
}

bool IDomainXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &, BaseDomain &)
{
    return false;
}

bool IDomainXml::matchDomainType(const BaseDomain &record, int typeId, bool &isList)
{
    return domainElementTypeId(record, &isList) == typeId;
}

BaseDomainXml::~BaseDomainXml() = default;

bool BaseDomainXml::writeBase(const BaseDomain &, SafePointer<DomainXmlNode> &node)
{
    return node.get() != nullptr;
}

bool BaseDomainXml::readBase(SafePointer<DomainXmlNode> &node, BaseDomain &)
{
    return node.get() != nullptr;
}

namespace {
// Adapts BaseDomainXml to the shape of the other mappers, whose item overloads take their own
// record class.
struct BaseDomainShape
{
    using Record = BaseDomain;
    static const char *itemName() { return "BaseDomain"; }
    static int typeId() { return 0; }
    bool createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
    {
        return BaseDomainXml::writeBase(record, node);
    }
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
    {
        return BaseDomainXml::readBase(node, record);
    }
};
} // namespace

bool BaseDomainXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    BaseDomainShape shape;
    return xmlSlotWrite(shape, record, node);
}

bool BaseDomainXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    BaseDomainShape shape;
    return xmlSlotRead(shape, node, record);
}

bool BaseDomainXml::createDomainXmlNode(const RecordList<BaseDomain> &records,
                                        SafePointer<DomainXmlNode> &node)
{
    BaseDomainShape shape;
    return xmlListWrite(shape, records, node);
}

bool BaseDomainXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<BaseDomain> &records)
{
    BaseDomainShape shape;
    return xmlListRead(shape, node, records);
}
