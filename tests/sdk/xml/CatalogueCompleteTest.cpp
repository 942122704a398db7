// The catalogue is complete: every record type the element name table names has a record factory
// row and a mapper named after its record class, in one of the mapper groups. Each group's own
// catalogue test (CatalogueTest.cpp, <Group>CatalogueTest.cpp) checks that every mapper of its
// group has a test row, so a complete catalogue is a completely tested one. The mappers of
// records that travel only nested are listed once, in NestedOnlyMappers.h; each group's nested
// table checks that its share has rows.

#include "domain/DomainFactory.h"
#include "domain/DomainNameTable.h"
#include "domain/DomainRecordOps.h"
#include "sdk/xml/NestedOnlyMappers.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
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

TEST(CatalogueCompleteTest, EveryNamedRecordHasItsRecordAndItsMapper)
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

// The nested-only mappers: 67, each once, none with a factory row (it would be reached through
// the factory and belong in a group's factory table), each given to one of the four groups but
// the one mapper whose slots answer false.
TEST(CatalogueCompleteTest, NestedOnlyMappersAreListedOnceAndHaveNoFactoryRow)
{
    const std::set<std::string> groups = {"Alarm", "Stream", "Device", "Recorder"};
    std::set<std::string> seen;
    for (const NestedOnlyMapper &nested : kNestedOnlyMappers) {
        EXPECT_TRUE(seen.insert(nested.mapper).second) << nested.mapper;
        for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g)
            for (std::size_t i = 0; i < kDomainXmlCatalogueGroups[g]->size; ++i)
                EXPECT_STRNE(kDomainXmlCatalogueGroups[g]->rows[i].mapperName, nested.mapper);
        if (std::strcmp(nested.mapper, kSlotlessNestedMapper) == 0)
            EXPECT_STREQ(nested.group, "");
        else
            EXPECT_EQ(groups.count(nested.group), 1u) << nested.mapper;
    }
    EXPECT_EQ(seen.size(), 67u);
    EXPECT_EQ(seen.count(kSlotlessNestedMapper), 1u);
}
