// Protocol records that nest device records: deep copies, and the strict PTZ configuration
// mappers next to the lenient system log collection mapper.

#include "domain/DomainContainer.h"
#include "domain/DomainXmlNode.h"
#include "domain/records/ProtocolRecords.h"
#include "xml/EtNodeConfigXml.h"
#include "xml/EtStreamURIReqXml.h"

#include <gtest/gtest.h>

#include "support/MapperText.h"

#include <cstdio>
#include <string>

namespace {
using NodePtr = SafePointer<DomainXmlNode>;

NodePtr parsed(const std::string &text)
{
    NodePtr node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

// Reads `text` through the mapper's slot; `printed` receives what went to standard output.
template <class M, class R> bool read(const std::string &text, R &record, std::string &printed)
{
    NodePtr node = parsed(text);
    M mapper;
    testing::internal::CaptureStdout();
    const bool ok = mapper.parseDomainXmlNode(node, static_cast<BaseDomain &>(record));
    std::fflush(stdout);
    printed = testing::internal::GetCapturedStdout();
    return ok;
}

using vmtest::write;

// A node whose element was handed to another node: setting an attribute on it fails.
NodePtr nodeWithoutElement()
{
    NodePtr parent(new DomainXmlNode("P"));
    NodePtr child(new DomainXmlNode("C"));
    parent->adoptChildNode(child);
    return child;
}

const char *const kUserConfig =
    "<EtPTZUserConfig VerticalMaxPositionNum=\"7\">"
    "<PTZNorth NorthPos=\"90\" /><PTZKeeper WaitTime=\"5\" /><PTZSpeed Speed=\"3\" />"
    "<PresetList><A PresetId=\"1\" /></PresetList>"
    "<PTZTourParamList><B TourId=\"2\" /></PTZTourParamList>"
    "<PTZScanList><C ScanId=\"3\" /></PTZScanList>"
    "<PTZTraceList><D ID=\"4\" /></PTZTraceList></EtPTZUserConfig>";
} // namespace

TEST(NestedProtocolRecordTest, NewRecordsAreEmptyAndCopiesAreDeep)
{
    EtHeartbeatReq heartbeat;
    EXPECT_EQ(heartbeat.getTypeId(), 1092);
    EXPECT_TRUE(heartbeat.getDeviceWorkState().getDiskStatisticList().empty());
    EXPECT_EQ(heartbeat.getDeviceWorkState().getCpuStatistic().getCpuPercent(), 0.0f);
    heartbeat.getDeviceWorkState().getAlarmInStatisticList().resize(2);
    heartbeat.getDeviceWorkState().getAlarmInStatisticList()[1].setAlarmInStatus(200);
    EtHeartbeatReq copy(heartbeat);
    heartbeat.getDeviceWorkState().getAlarmInStatisticList()[1].setAlarmInStatus(1);
    EXPECT_EQ(copy.getDeviceWorkState().getAlarmInStatisticList()[1].getAlarmInStatus(), 200);

    EtPTZUserConfig config;
    EXPECT_EQ(config.getPTZSpeed().getSpeed(), 32); // the nested speed record's own default
    config.getPTZTraceList().resize(3);
    EtPTZUserConfig target;
    target.getPresetList().resize(2);
    target = config;
    EXPECT_EQ(target.getPTZTraceList().size(), 3u);
    EXPECT_TRUE(target.getPresetList().empty());
    EXPECT_EQ(target.getTypeId(), 4601);

    EtRecordOpen open;
    open.getRecordInfo().setRecordBeginTime(1000);
    open.getRecordInfo().getRecordBeginTimeStruct().setYear(2020);
    EtRecordOpen openCopy;
    openCopy = open;
    EXPECT_EQ(openCopy.getRecordInfo().getRecordBeginTime(), 1000);
    EXPECT_EQ(openCopy.getRecordInfo().getRecordBeginTimeStruct().getYear(), 2020);
}

TEST(NestedProtocolRecordXmlTest, UserConfigWritesEveryChildInOrderEvenWhenEmpty)
{
    EXPECT_EQ(write<EtPTZUserConfigXml>(EtPTZUserConfig(), "EtPTZUserConfig"),
              "<EtPTZUserConfig VerticalMaxPositionNum=\"0\">\n"
              "\t<PTZNorth NorthPos=\"0\" />\n"
              "\t<PTZKeeper StatusId=\"0\" KeeperType=\"0\" KeeperIdFromType=\"0\" WaitTime=\"0\" />\n"
              "\t<PTZSpeed ChannelId=\"0\" Speed=\"32\" />\n"
              "\t<PresetList />\n\t<PTZTourParamList />\n\t<PTZScanList />\n\t<PTZTraceList />\n"
              "</EtPTZUserConfig>\n");

    // The strict writers stop at the first attribute they cannot set; the lenient one goes on.
    NodePtr broken = nodeWithoutElement();
    EtPTZUserConfigXml userConfig;
    EXPECT_FALSE(userConfig.createDomainXmlNode(EtPTZUserConfig(), broken));
    EtPTZLastStateConfigXml lastState;
    EXPECT_FALSE(lastState.createDomainXmlNode(EtPTZLastStateConfig(), broken));
    EtSystemLogCollectXml logCollect;
    EXPECT_TRUE(logCollect.createDomainXmlNode(EtSystemLogCollect(), broken));
}

TEST(NestedProtocolRecordXmlTest, StrictPTZConfigsFailSilentlyOnAMissingChild)
{
    std::string printed;
    EtPTZUserConfig config;
    ASSERT_TRUE(read<EtPTZUserConfigXml>(kUserConfig, config, printed));
    EXPECT_EQ(config.getPTZTraceList().at(0).getID(), 4);

    // Each child missing in turn: false, nothing printed, the fields before it already new.
    struct Case
    {
        const char *child;
        int32_t northPos;    // -1: kept
        std::size_t presets; // 2: kept
    };
    const Case cases[] = {
        {"PTZNorth", -1, 2}, {"PTZSpeed", 90, 2}, {"PresetList", 90, 2}, {"PTZScanList", 90, 1}};
    for (const Case &c : cases) {
        std::string text = kUserConfig;
        const std::size_t from = text.find(std::string("<") + c.child);
        const std::string close = std::string("</") + c.child + ">";
        std::size_t to = text.find(close, from);
        to = to == std::string::npos ? text.find("/>", from) + 2 : to + close.size();
        text.erase(from, to - from);

        EtPTZUserConfig target;
        target.getPTZNorth().setNorthPos(-1);
        target.getPresetList().resize(2);
        EXPECT_FALSE(read<EtPTZUserConfigXml>(text, target, printed)) << c.child;
        EXPECT_EQ(printed, "") << c.child;
        EXPECT_EQ(target.getVerticalMaxPositionNum(), 7) << c.child;
        EXPECT_EQ(target.getPTZNorth().getNorthPos(), c.northPos) << c.child;
        EXPECT_EQ(target.getPresetList().size(), c.presets) << c.child;
    }

    EtPTZLastStateConfig last;
    ASSERT_FALSE(read<EtPTZLastStateConfigXml>("<EtPTZLastStateConfig PTZOperateID=\"6\" />", last, printed));
    EXPECT_EQ(printed, "");
    EXPECT_EQ(last.getPTZOperateID(), 6);
    ASSERT_TRUE(read<EtPTZLastStateConfigXml>(
        "<EtPTZLastStateConfig PTZOperateID=\"8\"><PTZOperationInfo PanSpeed=\"4\" /></EtPTZLastStateConfig>",
        last, printed));
    EXPECT_EQ(last.getPTZOperationInfo().getPanSpeed(), 4);

    // One failing item fails a list read, and the list keeps what it held.
    DomainVectorContainer<EtPTZLastStateConfig> list(RecordList<EtPTZLastStateConfig>(3));
    EXPECT_FALSE(read<EtPTZLastStateConfigXml>(
        "<L><PTZLastStateConfig PTZOperateID=\"1\"><PTZOperationInfo /></PTZLastStateConfig>"
        "<PTZLastStateConfig PTZOperateID=\"2\" /></L>",
        list, printed));
    EXPECT_EQ(list.m_objDomainVector.size(), 3u);
}

TEST(NestedProtocolRecordXmlTest, SystemLogCollectKeepsItsRequestWhenTheChildIsMissing)
{
    std::string printed;
    EtSystemLogCollect collect;
    collect.getLogRequestParam().setDeviceId("dev");
    ASSERT_TRUE(
        read<EtSystemLogCollectXml>("<SystemLogCollect SystemLogPath=\"/tmp/l\" />", collect, printed));
    EXPECT_EQ(collect.getLogRequestParam().getDeviceId(), "dev");
    EXPECT_EQ(collect.getSystemLogPath(), "/tmp/l");

    DomainVectorContainer<EtSystemLogCollect> list;
    ASSERT_TRUE(
        read<EtSystemLogCollectXml>("<L><EtSystemLogCollect SystemLogPath=\"p\" /></L>", list, printed));
    ASSERT_EQ(list.m_objDomainVector.size(), 1u);
    EXPECT_EQ(list.m_objDomainVector[0].getLogRequestParam().getDeviceId(), "");
    EXPECT_EQ(list.m_objDomainVector[0].getSystemLogPath(), "p");
    EXPECT_EQ(printed, "");
}
