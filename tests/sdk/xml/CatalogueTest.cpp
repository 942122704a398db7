// The checks over the catalogue of the first records and mappers (support/CatalogueRows.cpp)
// and over every group of both factories. A group of mappers has its own
// <Group>CatalogueTest.cpp over CatalogueSuite.h.

#include "sdk/xml/CatalogueSuite.h"
#include "support/CatalogueRows.h"

namespace {
const std::vector<CatalogueRow> &kCatalogue = catalogueRows();
} // namespace

VM_CATALOGUE_SUITE(Mappers, kCatalogue, *kDomainXmlCatalogueGroups[0])

// Across the groups of both factories: sorted groups, no type id twice, every mapper's record in
// the record factory, and every record named as the name table says.
TEST(CatalogueTableTest, GroupsAreSortedDisjointAndNamed)
{
    std::set<int> records;
    for (std::size_t g = 0; g < kDomainCatalogueGroupCount; ++g) {
        const DomainCatalogueGroup &group = *kDomainCatalogueGroups[g];
        for (std::size_t i = 0; i < group.size; ++i) {
            const DomainCatalogueRow &record = group.rows[i];
            if (i > 0) {
                EXPECT_LT(group.rows[i - 1].typeId, record.typeId) << record.name;
            }
            EXPECT_TRUE(records.insert(record.typeId).second) << record.name;
            EXPECT_EQ(findDomainCatalogueRow(record.typeId), &record) << record.name;
            std::string name;
            ASSERT_TRUE(DomainFactory::getDomainName(record.typeId, name)) << record.name;
            EXPECT_EQ(name, record.name);
            Record created(record.ops().create());
            EXPECT_EQ(created->getTypeId(), record.typeId) << record.name;
        }
    }
    std::set<int> mappers;
    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g) {
        const DomainXmlCatalogueGroup &group = *kDomainXmlCatalogueGroups[g];
        for (std::size_t i = 0; i < group.size; ++i) {
            const DomainXmlCatalogueRow &mapper = group.rows[i];
            if (i > 0) {
                EXPECT_LT(group.rows[i - 1].typeId, mapper.typeId) << mapper.mapperName;
            }
            EXPECT_TRUE(mappers.insert(mapper.typeId).second) << mapper.mapperName;
            EXPECT_TRUE(mapper.typeId == 0 || records.count(mapper.typeId)) << mapper.mapperName;
            std::unique_ptr<IDomainXml> created(DomainXmlFactory::createDomainXml(mapper.typeId));
            EXPECT_NE(created, nullptr) << mapper.mapperName;
        }
    }
    EXPECT_EQ(findDomainCatalogueRow(-1), nullptr);
}
