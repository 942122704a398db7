#include "domain/DomainFactory.h"

#include "base/DebugPrint.h"
#include "domain/DomainContainer.h"
#include "domain/DomainNameTable.h"
#include "domain/DomainRecordOps.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
const char *kFileTag = "DomainFactory";

struct NameIndex
{
    std::vector<std::pair<std::string, const DomainCatalogueRow *>> single;
    std::vector<std::pair<std::string, const DomainCatalogueRow *>> list;
};

// Never destroyed: the library's own threads may still parse a reply while a process that is
// ending destroys its statics (a host's exit with players open).
const NameIndex &nameIndex()
{
    static const NameIndex *index = new NameIndex([] {
        NameIndex built;
        for (std::size_t g = 0; g < kDomainCatalogueGroupCount; ++g)
            for (std::size_t i = 0; i < kDomainCatalogueGroups[g]->size; ++i) {
                const DomainCatalogueRow &row = kDomainCatalogueGroups[g]->rows[i];
                if (!row.byName)
                    continue;
                built.single.emplace_back(row.name, &row);
                built.list.emplace_back(
                    row.listName ? std::string(row.listName) : std::string(row.name) + "List", &row);
            }
        auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
        std::stable_sort(built.single.begin(), built.single.end(), byKey);
        std::stable_sort(built.list.begin(), built.list.end(), byKey);
        return built;
    }());
    return *index;
}

const DomainCatalogueRow *find(const std::vector<std::pair<std::string, const DomainCatalogueRow *>> &rows,
                               const std::string &name)
{
    auto it = std::lower_bound(rows.begin(), rows.end(), name,
                               [](const auto &row, const std::string &key) { return row.first < key; });
    return it != rows.end() && it->first == name ? it->second : nullptr;
}
} // namespace

BaseDomain *DomainFactory::createSingleDomain(const std::string &name)
{
    if (const DomainCatalogueRow *row = find(nameIndex().single, name))
        return row->ops().create();
    debugPrint(3, kFileTag, "DomainFactory not have Domain(%s)!! \n", name.c_str());
    return nullptr;
}

BaseDomain *DomainFactory::createListDomain(const std::string &name)
{
    if (const DomainCatalogueRow *row = find(nameIndex().list, name))
        return row->createList();
    debugPrint(3, kFileTag, "DomainFactory not have Domain(%s)!! \n", name.c_str());
    return nullptr;
}

BaseDomain *DomainFactory::createDomain(const std::string &name)
{
    if (name.find("List") != std::string::npos)
        if (BaseDomain *list = createListDomain(name))
            return list;
    return createSingleDomain(name);
}

bool DomainFactory::getDomainName(int typeId, std::string &name)
{
    const DomainNameRow *end = kDomainNameTable + kDomainNameTableSize;
    const DomainNameRow *row = std::lower_bound(kDomainNameTable, end, typeId,
                                                [](const DomainNameRow &r, int id) { return r.typeId < id; });
    if (row == end || row->typeId != typeId) {
        debugPrint(3, kFileTag, "[%s %s %d] DomainFactory not have Domain(%d) !! Failed\n", kFileTag,
                   "getDomainName", __LINE__, typeId);
        return false;
    }
    name = row->name;
    return true;
}

bool DomainFactory::getDomainXmlNodeName(const BaseDomain &record, std::string &name)
{
    bool isList = false;
    const int typeId = domainElementTypeId(record, &isList);
    if (!getDomainName(typeId, name))
        return false;
    if (isList)
        name += "List";
    return true;
}
