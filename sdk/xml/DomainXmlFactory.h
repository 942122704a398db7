#pragma once

#include "domain/IDomainXml.h"

#include <string>

// Mappers by record type id, and the conversions between a record and its element.
class DomainXmlFactory
{
public:
    // A new mapper the caller owns, or null (after a debug line) for an id without one. A list
    // is always converted under its element type id.
    static IDomainXml *createDomainXml(int typeId);
    // Writes the record into a new node named `name`, which `node` then holds.
    static bool domainToXmlNode(const std::string &name, const BaseDomain *record,
                                SafePointer<DomainXmlNode> &node);
    // Reads the node into the record created for it; `name` receives the element's name.
    static bool xmlNodeToDomain(SafePointer<DomainXmlNode> &node, std::string &name, BaseDomain *record);
};

// One mapper the factory can create.
struct DomainXmlCatalogueRow
{
    int typeId;
    const char *mapperName;
    IDomainXml *(*create)();
};

extern const DomainXmlCatalogueRow kDomainXmlCatalogue[];
extern const std::size_t kDomainXmlCatalogueSize;
