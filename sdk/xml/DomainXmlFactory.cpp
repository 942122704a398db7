#include "xml/DomainXmlFactory.h"

#include "base/DebugPrint.h"
#include "domain/DomainContainer.h"

#include <algorithm>

IDomainXml *DomainXmlFactory::createDomainXml(int typeId)
{
    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g) {
        const DomainXmlCatalogueGroup &group = *kDomainXmlCatalogueGroups[g];
        const DomainXmlCatalogueRow *end = group.rows + group.size;
        const DomainXmlCatalogueRow *row =
            std::lower_bound(group.rows, end, typeId,
                             [](const DomainXmlCatalogueRow &r, int id) { return r.typeId < id; });
        if (row != end && row->typeId == typeId)
            return row->create();
    }
    debugPrint(3, "DomainXmlFactory", "DomainXmlFactory not have DomainXml(%d)!! \n", typeId);
    return nullptr;
}

bool DomainXmlFactory::domainToXmlNode(const std::string &name, const BaseDomain *record,
                                       SafePointer<DomainXmlNode> &node)
{
    if (!record)
        return false;
    IDomainXml *created = createDomainXml(domainElementTypeId(*record));
    if (!created)
        return false;
    SafePointer<IDomainXml> mapper(created);
    node = SafePointer<DomainXmlNode>(new DomainXmlNode(name));
    return mapper->createDomainXmlNode(*record, node);
}

bool DomainXmlFactory::xmlNodeToDomain(SafePointer<DomainXmlNode> &node, std::string &name,
                                       BaseDomain *record)
{
    if (!record)
        return false;
    IDomainXml *created = createDomainXml(domainElementTypeId(*record));
    if (!created)
        return false;
    SafePointer<IDomainXml> mapper(created);
    if (!node->getName(name))
        return false;
    return mapper->parseDomainXmlNode(node, *record);
}
