#include "base/DebugPrint.h"
#include "domain/DomainContainer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "xml/DeviceSummaryInfoXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/SingleValueXml.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using Node = SafePointer<DomainXmlNode>;

std::string print(const Node &node)
{
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

Node parse(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node));
    return node;
}

class DebugLines
{
public:
    DebugLines() : m_saved(debugPrintState().level)
    {
        debugPrintState().level = 3;
        testing::internal::CaptureStdout();
    }
    ~DebugLines() { debugPrintState().level = m_saved; }
    std::string take() { return testing::internal::GetCapturedStdout(); }

private:
    int m_saved;
};
} // namespace

TEST(DomainXmlFactoryTest, MapperByTypeId)
{
    std::unique_ptr<IDomainXml> base(DomainXmlFactory::createDomainXml(0));
    EXPECT_NE(dynamic_cast<BaseDomainXml *>(base.get()), nullptr);
    std::unique_ptr<IDomainXml> summary(DomainXmlFactory::createDomainXml(409));
    EXPECT_NE(dynamic_cast<DeviceSummaryInfoXml *>(summary.get()), nullptr);
    std::unique_ptr<IDomainXml> alarmOut(DomainXmlFactory::createDomainXml(5079));
    EXPECT_NE(dynamic_cast<AlarmOutIdXml *>(alarmOut.get()), nullptr);

    for (int id : {99999, 39, 2036, 80}) {
        DebugLines debug;
        EXPECT_EQ(DomainXmlFactory::createDomainXml(id), nullptr);
        EXPECT_EQ(debug.take(), "DomainXmlFactory not have DomainXml(" + std::to_string(id) + ")!! \n");
    }
}

TEST(DomainXmlFactoryTest, InterfaceDefaultsRefuseAndTheTypeTestReadsListElements)
{
    class Refusing : public IDomainXml
    {
    };
    Refusing mapper;
    Node node(new DomainXmlNode("N"));
    BaseDomain record;
    EXPECT_FALSE(mapper.createDomainXmlNode(record, node));
    EXPECT_FALSE(mapper.parseDomainXmlNode(node, record));

    DomainVectorContainer<Percent> list;
    bool isList = false;
    EXPECT_TRUE(IDomainXml::matchDomainType(list, 5033, isList));
    EXPECT_TRUE(isList);
    EXPECT_FALSE(IDomainXml::matchDomainType(list, 99999, isList));
    EXPECT_FALSE(IDomainXml::matchDomainType(record, 5033, isList));
    EXPECT_FALSE(isList);
}

TEST(DomainXmlFactoryTest, ConversionsPickTheMapperByTheRecordsOwnId)
{
    DomainVectorContainer<StartIndex> list;
    list.m_objDomainVector.resize(2);
    list.m_objDomainVector[1].setId(7);
    Node node = parse("<old/>");
    ASSERT_TRUE(DomainXmlFactory::domainToXmlNode("StartIndexList", &list, node));
    EXPECT_EQ(print(node),
              "<StartIndexList>\n\t<StartIndex Id=\"0\" />\n\t<StartIndex Id=\"7\" />\n</StartIndexList>\n");

    // No mapper: false before touching the handle.
    Node untouched;
    ComData data;
    EXPECT_FALSE(DomainXmlFactory::domainToXmlNode("ComData", &data, untouched));
    EXPECT_EQ(untouched.get(), nullptr);
    EXPECT_FALSE(DomainXmlFactory::domainToXmlNode("X", nullptr, untouched));

    std::string name = "before";
    EXPECT_FALSE(DomainXmlFactory::xmlNodeToDomain(untouched, name, nullptr));
    EXPECT_FALSE(DomainXmlFactory::xmlNodeToDomain(untouched, name, &data));
    StartIndex index;
    EXPECT_THROW(DomainXmlFactory::xmlNodeToDomain(untouched, name, &index), ZQRuntimeError);
    EXPECT_EQ(name, "before");
}

TEST(SingleValueXmlTest, ReadStylesAndValueForms)
{
    // GroupId logs every missing "Id" and reads 0.
    Node three = parse("<GroupIdList><A/><B/><C/></GroupIdList>");
    DomainVectorContainer<GroupId> groups;
    GroupIdXml groupMapper;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(groupMapper.parseDomainXmlNode(three, groups));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "getProperty get Id failed \ngetProperty get Id failed \ngetProperty get Id failed \n");
    ASSERT_EQ(groups.m_objDomainVector.size(), 3u);
    EXPECT_EQ(groups.m_objDomainVector[2].getId(), 0);

    ZQBoolXml boolMapper;
    for (const auto &[text, expected] : {std::pair{"TRUE", true}, std::pair{"1", false}}) {
        ZQBool flag;
        flag.setBool(!expected);
        Node node = parse(std::string("<ZQBool Bool=\"") + text + "\"/>");
        ASSERT_TRUE(boolMapper.parseDomainXmlNode(node, flag));
        EXPECT_EQ(flag.getBool(), expected) << text;
    }

    Percent percent;
    percent.setPercent(40);
    Node bare = parse("<Percent/>");
    testing::internal::CaptureStdout();
    ASSERT_TRUE(PercentXml().parseDomainXmlNode(bare, percent));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(percent.getPercent(), 0);

    DiskId disk;
    DomainVectorContainer<DiskId> disks;
    Node node = parse("<DiskId Id=\"3\"/>");
    StreamIdXml streamMapper;
    EXPECT_FALSE(streamMapper.createDomainXmlNode(disk, node));
    EXPECT_FALSE(streamMapper.parseDomainXmlNode(node, disks));

    // The shared "Id" item pair serves any record with an int Id.
    StartIndex start;
    start.setId(7);
    Node out(new DomainXmlNode("S"));
    ASSERT_TRUE(createIdOnlyNode(start, out));
    EXPECT_EQ(print(out), "<S Id=\"7\" />\n");
    ChannelId channel;
    ASSERT_TRUE(parseIdOnlyNode(out, channel));
    EXPECT_EQ(channel.getId(), 7);
}

TEST(DeviceSummaryInfoXmlTest, PortWidthAndMissingFields)
{
    DeviceSummaryInfoXml mapper;
    DeviceSummaryInfo summary;
    summary.setDeviceName("old");
    summary.setDevicePort(1);
    Node node = parse("<DeviceSummaryInfo SN=\"sn-1\" DevicePort=\"70000\" DeviceType=\"12abc\"/>");
    ASSERT_TRUE(mapper.parseDomainXmlNode(node, summary));
    EXPECT_EQ(summary.getSN(), "sn-1");
    EXPECT_EQ(summary.getDevicePort(), 4464);
    EXPECT_EQ(summary.getDeviceType(), 12);
    EXPECT_EQ(summary.getDeviceName(), "");

    class Unmapped : public DomainRecord<408>
    {
    };
    Unmapped other;
    Node empty(new DomainXmlNode("E"));
    EXPECT_FALSE(mapper.createDomainXmlNode(static_cast<const BaseDomain &>(other), empty));
    EXPECT_EQ(print(empty), "<E />\n");
}
