// Protocol records and their XML mappers: defaults, value forms, list items, lenient and
// strict readers, nested children.

#include "domain/DomainContainer.h"
#include "domain/DomainXmlNode.h"
#include "domain/records/ProtocolRecords.h"
#include "xml/EtNodeConfigXml.h"
#include "xml/EtResultXml.h"
#include "xml/EtStreamURIReqXml.h"
#include "xml/EtVideoStreamReqXml.h"

#include <gtest/gtest.h>

#include "support/MapperText.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using NodePtr = SafePointer<DomainXmlNode>;

using vmtest::write;
using vmtest::read;

// Runs f and returns what it printed on standard output.
template <class F> std::string stdoutOf(F f)
{
    testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(ProtocolRecordTest, DefaultsAndCopies)
{
    EtPTZOperation op;
    EXPECT_EQ(op.getCameraId(), 1);
    EXPECT_EQ(op.getPTZId(), 1);
    EtOperatorType type;
    EXPECT_EQ(type.getCameraID(), 1);
    EXPECT_EQ(type.getPTZID(), 1);
    EXPECT_EQ(EtVideoStreamReq().getChannelID(), 0);
    EXPECT_TRUE(EtHoldTypeList().getTypeList().empty());

    EtResult a, b;
    a.setCode(-3);
    b = a;
    EXPECT_EQ(b.getCode(), -3);
    EXPECT_EQ(b.getTypeId(), 801);

    EtPTZOperation other = op;
    EXPECT_TRUE(other == op);
    other.setName(std::string("a\0b", 3));
    op.setName(std::string("a\0c", 3));
    EXPECT_FALSE(other == op); // texts compared byte for byte

    EtRecordPolicy policy;
    policy.getScheduleTimeList().resize(2);
    EtRecordPolicy policyCopy(policy);
    policy.getScheduleTimeList()[0].setWeekDay(3);
    EXPECT_EQ(policyCopy.getScheduleTimeList()[0].getWeekDay(), 0); // deep copy
}

TEST(ProtocolRecordXmlTest, ResultValuesAndLists)
{
    EtResult r;
    r.setCode(5);
    ASSERT_TRUE((read<EtResultXml>("<Result Code=\"-501\" />", r)));
    EXPECT_EQ(r.getCode(), -501);
    ASSERT_TRUE((read<EtResultXml>("<Result />", r)));
    EXPECT_EQ(r.getCode(), 0);

    RecordList<EtResult> items(2);
    items[1].setCode(1);
    DomainVectorContainer<EtResult> list(items);
    EXPECT_EQ((write<EtResultXml>(list, "ResultList")),
              "<ResultList>\n\t<EtResult Code=\"0\" />\n\t<EtResult Code=\"1\" />\n</ResultList>\n");

    DomainVectorContainer<EtResult> back;
    ASSERT_TRUE((read<EtResultXml>("<L><A Code=\"4\" /><B Code=\"1\" /></L>", back)));
    ASSERT_EQ(back.m_objDomainVector.size(), 2u);
    EXPECT_EQ(back.m_objDomainVector[0].getCode(), 4);
    ASSERT_TRUE((read<EtResultXml>("<L />", back)));
    EXPECT_TRUE(back.m_objDomainVector.empty());
}

TEST(ProtocolRecordXmlTest, MappersRefuseOtherRecordsAndEmptyNodes)
{
    EtState state;
    NodePtr n(new DomainXmlNode("SessionId"));
    EtSessionIdXml mapper;
    EXPECT_FALSE(mapper.createDomainXmlNode(state, n));
    DomainVectorContainer<EtState> states;
    EXPECT_FALSE(mapper.createDomainXmlNode(states, n));
    EXPECT_FALSE(mapper.parseDomainXmlNode(n, states));
    std::string text;
    DomainXmlNode::print(n, text);
    EXPECT_EQ(text, "<SessionId />\n");

    NodePtr empty;
    EtSessionId id;
    EXPECT_FALSE(mapper.createDomainXmlNode(id, empty));
    EXPECT_FALSE(mapper.parseDomainXmlNode(empty, id));

    DomainVectorContainer<EtTimeZone> zones(RecordList<EtTimeZone>(1));
    EXPECT_FALSE(EtStateXml().createDomainXmlNode(zones, n));
    EXPECT_EQ((write<EtTimeZoneXml>(zones, "TimeZoneList")),
              "<TimeZoneList>\n\t<EtTimeZone TimeZone=\"0\" />\n</TimeZoneList>\n");
}

TEST(ProtocolRecordXmlTest, IntAndUnsigned16BitForms)
{
    struct Case
    {
        const char *text;
        int expected;
    };
    for (Case c : {Case{"12abc", 12}, Case{"abc", 0}, Case{" -7", -7}, Case{"", 0}}) {
        EtTotalFrames f;
        f.setFrames(99);
        ASSERT_TRUE((read<EtTotalFramesXml>(std::string("<TotalFrames Frames=\"") + c.text + "\" />", f)));
        EXPECT_EQ(f.getFrames(), c.expected) << c.text;
    }
    for (Case c : {Case{"65535", 65535}, Case{"65536", 0}, Case{"70000", 4464}, Case{"-1", 65535}}) {
        EtSecurity s;
        ASSERT_TRUE((read<EtSecurityXml>(std::string("<Security SubCommandID=\"") + c.text + "\" />", s)));
        EXPECT_EQ(s.getSubCommandID(), c.expected) << c.text;
        EtWebServerPort p;
        ASSERT_TRUE(
            (read<EtWebServerPortXml>(std::string("<WebServerPort WebServerPort=\"") + c.text + "\" />", p)));
        EXPECT_EQ(p.getWebServerPort(), c.expected) << c.text;
    }
    EtSecurity s;
    s.setSubCommandID(65535);
    EXPECT_EQ((write<EtSecurityXml>(s, "Security")),
              "<Security SubCommandID=\"65535\" OperatorType=\"0\" />\n");
    EtWebServerPort p;
    p.setWebServerPort(8080);
    EXPECT_EQ((write<EtWebServerPortXml>(p, "WebServerPort")), "<WebServerPort WebServerPort=\"8080\" />\n");
}

TEST(ProtocolRecordXmlTest, LenientReadsResetMissingAttributes)
{
    EtScheduleTime t;
    t.setWeekDay(6);
    ASSERT_TRUE((read<EtScheduleTimeXml>("<EtScheduleTime EndTime=\"30\" />", t)));
    EXPECT_EQ(t.getWeekDay(), 0);
    EXPECT_EQ(t.getEndTime(), 30);
    EXPECT_EQ((write<EtScheduleTimeXml>(t, "EtScheduleTime")),
              "<EtScheduleTime WeekDay=\"0\" StartTime=\"0\" EndTime=\"30\" />\n");

    EtSystemReq req;
    req.setSystemCommand("reboot");
    ASSERT_TRUE((read<EtSystemReqXml>("<SystemReq />", req)));
    EXPECT_EQ(req.getSystemCommand(), "");

    EXPECT_EQ((write<EtTextFileWriteReqXml>(EtTextFileWriteReq(), "TextFileWriteReq")),
              "<TextFileWriteReq FileName=\"\" FileData=\"\" />\n");

    EtVideoOutSwitchFlag flag;
    ASSERT_TRUE((read<EtVideoOutSwitchFlagXml>("<VideoOutSwitchFlag Flag=\"True\" />", flag)));
    EXPECT_TRUE(flag.getFlag());
    EXPECT_FALSE(flag.getShowIPFlag());
    ASSERT_TRUE(
        (read<EtVideoOutSwitchFlagXml>("<VideoOutSwitchFlag Flag=\"1\" ShowIPFlag=\"TRUE\" />", flag)));
    EXPECT_FALSE(flag.getFlag());
    EXPECT_TRUE(flag.getShowIPFlag());

    EtUserName user;
    user.setName("x");
    ASSERT_TRUE((read<EtUserNameXml>("<UserName />", user)));
    EXPECT_EQ(user.getName(), "");
}

TEST(ProtocolRecordXmlTest, TextListsKeepOrderAndSkipItemsWithoutTheAttribute)
{
    EtStringList strings;
    EXPECT_EQ((write<EtStringListXml>(strings, "StringList")),
              "<StringList>\n\t<StringList />\n</StringList>\n");
    strings.setStringList({"keep"});
    ASSERT_TRUE((read<EtStringListXml>("<StringList><StringList /></StringList>", strings)));
    EXPECT_EQ(strings.getStringList(), std::vector<std::string>{"keep"});
    ASSERT_TRUE((read<EtStringListXml>("<StringList><StringList><String String=\"a\" /><String />"
                                       "<Other String=\"z\" /><String String=\"\" /><String String=\"a\" />"
                                       "</StringList></StringList>",
                                       strings)));
    EXPECT_EQ(strings.getStringList(), (std::vector<std::string>{"a", "", "a"}));

    EtThermalOperation thermal;
    thermal.setThermalMainOperationId(2);
    EXPECT_EQ((write<EtThermalOperationXml>(thermal, "EtThermalOperation")),
              "<EtThermalOperation ThermalMainOperationId=\"2\" ThermalSubOperationId=\"0\">\n"
              "\t<ThermalOperationIdList />\n</EtThermalOperation>\n");
    thermal.setThermalOperationIdList({"old"});
    ASSERT_TRUE((read<EtThermalOperationXml>("<T><ThermalOperationIdList /></T>", thermal)));
    EXPECT_EQ(thermal.getThermalOperationIdList(), std::vector<std::string>{"old"});
    ASSERT_TRUE(
        (read<EtThermalOperationXml>("<T><ThermalOperationIdList><ThermalOperation ThermalOperation=\"a\" />"
                                     "<ThermalOperation /><ThermalOperation ThermalOperation=\"c\" />"
                                     "</ThermalOperationIdList></T>",
                                     thermal)));
    EXPECT_EQ(thermal.getThermalOperationIdList(), (std::vector<std::string>{"a", "c"}));
}

TEST(ProtocolRecordXmlTest, NestedAddressIsKeptWhenItsChildIsMissing)
{
    EtVideoStreamRespParam resp;
    resp.getStreamAddr().setIP("10.0.0.2");
    resp.getStreamAddr().setPORT(9000);
    resp.setConsumerId(4);
    const std::string text = write<EtVideoStreamRespParamXml>(resp, "VideoStreamRespParam");
    EXPECT_EQ(text, "<VideoStreamRespParam ConsumerId=\"4\">\n\t<StreamAddr IP=\"10.0.0.2\" PORT=\"9000\" "
                    "IPProtoVer=\"0\" />\n</VideoStreamRespParam>\n");
    EtVideoStreamRespParam back;
    ASSERT_TRUE((read<EtVideoStreamRespParamXml>(text, back)));
    EXPECT_TRUE(back.getStreamAddr() == resp.getStreamAddr());
    ASSERT_TRUE((read<EtVideoStreamRespParamXml>("<VideoStreamRespParam ConsumerId=\"8\" />", back)));
    EXPECT_EQ(back.getConsumerId(), 8);
    EXPECT_EQ(back.getStreamAddr().getIP(), "10.0.0.2");

    EtStreamURIReq uri;
    uri.getInetAddr().setIP("::1");
    ASSERT_TRUE(
        (read<EtStreamURIReqXml>("<StreamURIReq UserName=\"u\" Password=\"p\" CameraID=\"2\" />", uri)));
    EXPECT_EQ(uri.getInetAddr().getIP(), "::1");
    EXPECT_EQ(uri.getPassword(), "p");
    EXPECT_EQ(uri.getCameraID(), 2);
    DomainVectorContainer<EtStreamURIReq> uris;
    ASSERT_TRUE((read<EtStreamURIReqXml>("<L><StreamURIReq UserName=\"u\" /></L>", uris)));
    ASSERT_EQ(uris.m_objDomainVector.size(), 1u);
    EXPECT_EQ(uris.m_objDomainVector[0].getInetAddr().getIP(), "");
}

TEST(ProtocolRecordXmlTest, SerialChannelRequestKeepsItsPortWhenTheChildIsMissing)
{
    EtRS485ChannelReq req;
    req.getRS485Device().setComName("COM3");
    ASSERT_TRUE((read<EtRS485ChannelReqXml>("<RS485ChannelReq DataChannelId=\"9\" />", req)));
    EXPECT_EQ(req.getRS485Device().getComName(), "COM3");
    EXPECT_EQ(req.getDataChannelId(), 9);
    DomainVectorContainer<EtRS485ChannelReq> list;
    ASSERT_TRUE((read<EtRS485ChannelReqXml>("<L><RS485ChannelReq DataChannelId=\"9\" /></L>", list)));
    ASSERT_EQ(list.m_objDomainVector.size(), 1u);
    EXPECT_EQ(list.m_objDomainVector[0].getRS485Device().getComName(), "");
    EXPECT_EQ(list.m_objDomainVector[0].getDataChannelId(), 9);
}

TEST(ProtocolRecordXmlTest, StrictMotionDetectionRequestNamesTheMissingAttribute)
{
    EtMotionDetectionStreamReq req;
    bool ok = true;
    std::string printed =
        stdoutOf([&] { ok = read<EtMotionDetectionStreamReqXml>("<M CameraId=\"3\" />", req); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(printed, "EtMotionDetectionStreamReqXml::parseDomainXmlNode get ConsumerId failed \n");
    EXPECT_EQ(req.getCameraId(), 3);

    DomainVectorContainer<EtMotionDetectionStreamReq> list(RecordList<EtMotionDetectionStreamReq>(1));
    printed = stdoutOf([&] {
        ok = read<EtMotionDetectionStreamReqXml>(
            "<L><I CameraId=\"1\" ConsumerId=\"2\" /><I ConsumerId=\"2\" /></L>", list);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(printed, "EtMotionDetectionStreamReqXml::parseDomainXmlNode get CameraId failed \n");
    EXPECT_EQ(list.m_objDomainVector.size(), 1u); // the container keeps its previous items
}

TEST(ProtocolRecordXmlTest, ListItemsCarryTheFullClassName)
{
    RecordList<EtVideoStreamReq> reqs(2);
    reqs[0].setChannelID(1);
    reqs[1].setStreamFormat(2);
    DomainVectorContainer<EtVideoStreamReq> list(reqs);
    EXPECT_EQ((write<EtVideoStreamReqXml>(list, "VideoStreamReqList")),
              "<VideoStreamReqList>\n"
              "\t<EtVideoStreamReq ChannelID=\"1\" StreamID=\"0\" StreamFormat=\"0\" DataChannelId=\"0\" />\n"
              "\t<EtVideoStreamReq ChannelID=\"0\" StreamID=\"0\" StreamFormat=\"2\" DataChannelId=\"0\" />\n"
              "</VideoStreamReqList>\n");

    EtCommunicationMode mode;
    mode.setMode(3);
    NodePtr n(new DomainXmlNode("CommunicationMode"));
    ASSERT_TRUE(xmlTableWrite(xmlModeOnlyTable<EtCommunicationMode>(), mode, n));
    std::string text;
    DomainXmlNode::print(n, text);
    EXPECT_EQ(text, "<CommunicationMode Mode=\"3\" />\n");
}

} // namespace
