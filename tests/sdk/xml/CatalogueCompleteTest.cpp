// The catalogue is complete: every record type the element name table names has a record factory
// row and a mapper named after its record class, in one of the mapper groups. Each group's own
// catalogue test (CatalogueTest.cpp, <Group>CatalogueTest.cpp) checks that every mapper of its
// group has a test row, so a complete catalogue is a completely tested one.
//
// Disabled until every mapper set has landed: run it with --gtest_also_run_disabled_tests to see
// the type ids still missing.

#include "domain/DomainFactory.h"
#include "domain/DomainNameTable.h"
#include "domain/DomainRecordOps.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {
std::string className(const BaseDomain &record)
{
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(record).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(record).name();
    std::free(name);
    return out;
}

const DomainXmlCatalogueRow *mapperRow(int typeId)
{
    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g)
        for (std::size_t i = 0; i < kDomainXmlCatalogueGroups[g]->size; ++i)
            if (kDomainXmlCatalogueGroups[g]->rows[i].typeId == typeId)
                return &kDomainXmlCatalogueGroups[g]->rows[i];
    return nullptr;
}
} // namespace

TEST(CatalogueCompleteTest, DISABLED_EveryNamedRecordHasItsRecordAndItsMapper)
{
    std::string missing;
    int complete = 0;
    for (std::size_t i = 0; i < kDomainNameTableSize; ++i) {
        const int typeId = kDomainNameTable[i].typeId;
        const char *name = kDomainNameTable[i].name;
        const DomainCatalogueRow *record = findDomainCatalogueRow(typeId);
        const DomainXmlCatalogueRow *mapper = mapperRow(typeId);
        if (!record || !mapper) {
            missing += std::to_string(typeId) + " " + name + (record ? "" : " (record)") + (mapper ? "" : " (mapper)") + "\n";
            continue;
        }
        std::unique_ptr<BaseDomain> created(record->ops().create());
        ASSERT_NE(created, nullptr) << name;
        EXPECT_EQ(created->getTypeId(), typeId) << name;
        // The mapper is named after the record class, and the factory gives it for the id.
        EXPECT_EQ(std::string(mapper->mapperName), className(*created) + "Xml") << name;
        std::unique_ptr<IDomainXml> made(DomainXmlFactory::createDomainXml(typeId));
        EXPECT_NE(made, nullptr) << name;
        // A record whose name is its own is created by that name.
        if (record->byName) {
            std::unique_ptr<BaseDomain> byName(DomainFactory::createDomain(name));
            ASSERT_NE(byName, nullptr) << name;
            EXPECT_EQ(byName->getTypeId(), typeId) << name;
        }
        ++complete;
    }
    EXPECT_EQ(kDomainNameTableSize, 651u);
    EXPECT_EQ(missing, "") << complete << " of " << kDomainNameTableSize << " complete; missing:\n" << missing;
}
