#pragma once

#include "domain/BaseDomain.h"

#include <string>

struct DomainRecordOps;

// Records by XML element name, and element names by record type id.
class DomainFactory
{
public:
    // A new empty record, or a new empty list for a list element name; null for an unknown
    // name. The caller owns the result (it goes at once into a SafePointer<BaseDomain>).
    static BaseDomain *createDomain(const std::string &name);
    static BaseDomain *createSingleDomain(const std::string &name);
    static BaseDomain *createListDomain(const std::string &name);

    // The element name of a type id; false (the text untouched) for an id without one.
    static bool getDomainName(int typeId, std::string &name);
    // The name under which a record or a list of records is written.
    static bool getDomainXmlNodeName(const BaseDomain &record, std::string &name);
};

// One record class the factory can create, with its element names.
struct DomainCatalogueRow
{
    int typeId;
    const char *name;     // element name
    const char *listName; // list element name; null: `name` followed by "List"
    bool byName;          // false: another record owns the name; never created by name
    // The class's operations (DomainRecordOps.h): its creators.
    const DomainRecordOps &(*ops)();
};

extern const DomainCatalogueRow kDomainCatalogue[];
extern const std::size_t kDomainCatalogueSize;
