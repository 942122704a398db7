#pragma once

#include "domain/BaseDomain.h"

#include <cstddef>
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
    // The class's operations (DomainRecordOps.h): its creator, copies and lists.
    const DomainRecordOps &(*ops)();
    // A new empty list record of the class (DomainVectorContainer, type id 99999).
    BaseDomain *(*createList)();
};

// The rows of one record group, in type id order. The catalogue is a few such groups (each in
// a source of its own, so that groups of records grow apart); no type id is in two groups.
struct DomainCatalogueGroup
{
    const DomainCatalogueRow *rows;
    std::size_t size;
};

// The first group: the records of the record model's first issues.
extern const DomainCatalogueRow kDomainCatalogue[];
extern const std::size_t kDomainCatalogueSize;
// The groups of the four mapper sets (DomainCatalogue<Group>.cpp).
extern const DomainCatalogueGroup kAlarmDomainGroup;
extern const DomainCatalogueGroup kStreamDomainGroup;
extern const DomainCatalogueGroup kDeviceDomainGroup;
extern const DomainCatalogueGroup kRecorderDomainGroup;
// Every group, the first one included.
extern const DomainCatalogueGroup *const kDomainCatalogueGroups[];
extern const std::size_t kDomainCatalogueGroupCount;
// The row of a type id in any group, or null.
const DomainCatalogueRow *findDomainCatalogueRow(int typeId);
