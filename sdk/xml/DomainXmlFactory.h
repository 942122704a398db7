#pragma once

#include "domain/IDomainXml.h"

#include <cstddef>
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

// The mappers of one group, in type id order. The catalogue is a few such groups (each in a
// source of its own, beside its mappers); no type id is in two groups.
struct DomainXmlCatalogueGroup
{
    const DomainXmlCatalogueRow *rows;
    std::size_t size;
};

// The first group: the mappers of the record model's first issues.
extern const DomainXmlCatalogueRow kDomainXmlCatalogue[];
extern const std::size_t kDomainXmlCatalogueSize;
// The groups of the four mapper sets (DomainXmlCatalogue<Group>.cpp).
extern const DomainXmlCatalogueGroup kAlarmXmlGroup;
extern const DomainXmlCatalogueGroup kStreamXmlGroup;
extern const DomainXmlCatalogueGroup kDeviceXmlGroup;
extern const DomainXmlCatalogueGroup kRecorderXmlGroup;
// Every group, the first one included.
extern const DomainXmlCatalogueGroup *const kDomainXmlCatalogueGroups[];
extern const std::size_t kDomainXmlCatalogueGroupCount;
