#include "domain/DomainFactory.h"
#include "base/DebugPrint.h"
#include "domain/DomainContainer.h"
#include "domain/DomainNameTable.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <gtest/gtest.h>

#include "support/DebugLines.h"

#include <memory>
#include <set>

namespace {
using vmtest::DebugLines;

struct Created
{
    std::unique_ptr<BaseDomain> record;
    std::string lines;
};

Created create(const std::string &name)
{
    DebugLines debug;
    Created created;
    created.record.reset(DomainFactory::createDomain(name));
    created.lines = debug.take();
    return created;
}

int elementType(const BaseDomain &record)
{
    return static_cast<const DomainContainer &>(record).getElementType();
}
} // namespace

TEST(DomainNameTest, TableHasEveryRowOnceInIdOrder)
{
    ASSERT_EQ(kDomainNameTableSize, 651u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < kDomainNameTableSize; ++i) {
        if (i > 0) {
            EXPECT_LT(kDomainNameTable[i - 1].typeId, kDomainNameTable[i].typeId);
        }
        names.insert(kDomainNameTable[i].name);
    }
    EXPECT_EQ(names.size(), 643u);
}

TEST(DomainNameTest, NamesByTypeId)
{
    const std::pair<int, const char *> cases[] = {{801, "Result"},
                                                  {4600, "EtPTZLastStateConfig"},
                                                  {6407, "EtThermalOperation"},
                                                  {2001, "AbnormalSpeedAblity"},
                                                  {52, "BlindAreaInfoV2"},
                                                  {0, "BaseDomain"},
                                                  {409, "DeviceSummaryInfo"},
                                                  {802, "DeviceSummaryInfo"},
                                                  {5079, "AlarmOutId"},
                                                  {1106, "AlarmOutId"},
                                                  {1029, "StringList"},
                                                  {5352, "DeviceListInfo"},
                                                  {6460, "NVRThermalAlarmLinkage"}};
    for (const auto &[id, expected] : cases) {
        std::string name = "previous text";
        ASSERT_TRUE(DomainFactory::getDomainName(id, name)) << id;
        EXPECT_EQ(name, expected) << id;
    }
}

TEST(DomainNameTest, UnknownIdsLeaveTheTextAndPrintOneLine)
{
    for (int id : {99999, 39, 2036, -1}) {
        DebugLines debug;
        std::string name = "kept";
        EXPECT_FALSE(DomainFactory::getDomainName(id, name));
        EXPECT_EQ(name, "kept");
        const std::string lines = debug.take();
        EXPECT_EQ(lines.find("[DomainFactory getDomainName "), 0u) << lines;
        EXPECT_NE(lines.find("] DomainFactory not have Domain(" + std::to_string(id) + ") !! Failed\n"),
                  std::string::npos)
            << lines;
    }
}

TEST(DomainNameTest, ListsAreNamedAfterTheirElementType)
{
    std::string name;
    ASSERT_TRUE(DomainFactory::getDomainXmlNodeName(DomainVectorContainer<TimeStruct>(), name));
    EXPECT_EQ(name, "TimeStructList");
    ASSERT_TRUE(DomainFactory::getDomainXmlNodeName(DomainVectorContainer<BaseDomain>(), name));
    EXPECT_EQ(name, "BaseDomainList");
    ASSERT_TRUE(DomainFactory::getDomainXmlNodeName(DeviceListInfo(), name));
    EXPECT_EQ(name, "DeviceListInfo");

    DebugLines debug;
    name = "kept";
    EXPECT_FALSE(DomainFactory::getDomainXmlNodeName(DomainVectorContainer<ComData>(), name));
    EXPECT_EQ(name, "kept");
    EXPECT_NE(debug.take().find("Domain(80)"), std::string::npos);
}

TEST(DomainFactoryTest, CreatesRecordsAndListsByElementName)
{
    struct Case
    {
        const char *name;
        int typeId;
        int elementType; // lists only
        int debugLines;
    };
    const Case cases[] = {{"HostNetwork", 410, 0, 0},
                          {"HostNetworkList", 99999, 410, 0},
                          {"BaseDomain", 0, 0, 0},
                          {"BaseDomainList", 99999, 0, 0},
                          {"ZQInterger", 5035, 0, 0},
                          {"TimeStructList", 99999, 352, 0},
                          // A single record whose name holds "List": the list table misses first.
                          {"DeviceListInfo", 5352, 0, 1},
                          {"DeviceListInfoList", 99999, 5352, 0}};
    for (const Case &c : cases) {
        Created created = create(c.name);
        ASSERT_NE(created.record, nullptr) << c.name;
        EXPECT_EQ(created.record->getTypeId(), c.typeId) << c.name;
        if (c.typeId == 99999) {
            EXPECT_EQ(elementType(*created.record), c.elementType) << c.name;
        }
        std::size_t lines = 0;
        for (std::size_t at = created.lines.find("DomainFactory not have"); at != std::string::npos;
             at = created.lines.find("DomainFactory not have", at + 1))
            ++lines;
        EXPECT_EQ(lines, static_cast<std::size_t>(c.debugLines)) << c.name << created.lines;
    }
    Created zq = create("ZQInterger");
    EXPECT_EQ(static_cast<ZQInterger &>(*zq.record).getValue(), 0);
}

TEST(DomainFactoryTest, UnknownNamesGiveNothing)
{
    struct Case
    {
        const char *name;
        const char *lines;
    };
    const Case cases[] = {
        {"", "DomainFactory not have Domain()!! \n"},
        {"List", "DomainFactory not have Domain(List)!! \nDomainFactory not have Domain(List)!! \n"},
        {"hostnetwork", "DomainFactory not have Domain(hostnetwork)!! \n"},
        {"HostNet", "DomainFactory not have Domain(HostNet)!! \n"},
        {"HostNetworkX", "DomainFactory not have Domain(HostNetworkX)!! \n"},
        {"AVData", "DomainFactory not have Domain(AVData)!! \n"}};
    for (const Case &c : cases) {
        Created created = create(c.name);
        EXPECT_EQ(created.record, nullptr) << c.name;
        EXPECT_EQ(created.lines, c.lines) << c.name;
    }
    // Names that belong to another record never create the one that only shares them.
    for (const char *name : {"AlarmOutId", "AlarmOutIdList"}) {
        Created created = create(name);
        if (created.record) {
            const int id = created.record->getTypeId() == 99999 ? elementType(*created.record)
                                                                : created.record->getTypeId();
            EXPECT_NE(id, 5079) << name;
        }
    }
}

// Four classes are read as lists under a name other than their element name + "List"; that
// plain form names nothing, after one debug line from each table.
TEST(DomainFactoryTest, TheFourListNameExceptions)
{
    const struct
    {
        const char *listName;
        int elementType;
        const char *plainForm;
    } cases[] = {{"PTZNorthV2List", 242, "PTZNorthList"},
                 {"PTZSpeedParamV2List", 254, "PTZSpeedParamList"},
                 {"PTZTraceCmdItemV1List", 265, "PTZTraceCmdItemList"},
                 {"ScanAbilityParamList", 302, "ScanAbilityParamV2List"}};
    for (const auto &c : cases) {
        Created list = create(c.listName);
        ASSERT_NE(list.record, nullptr) << c.listName;
        EXPECT_EQ(list.record->getTypeId(), 99999) << c.listName;
        EXPECT_EQ(elementType(*list.record), c.elementType) << c.listName;
        EXPECT_EQ(list.lines, "") << c.listName;
        Created plain = create(c.plainForm);
        EXPECT_EQ(plain.record, nullptr) << c.plainForm;
        const std::string line = std::string("DomainFactory not have Domain(") + c.plainForm + ")!! \n";
        EXPECT_EQ(plain.lines, line + line) << c.plainForm;
    }
}
