// The rules of the largest trees of the stream mappers: the canvas's printed lines, the PTZ
// ability's eighteen children, the AV ability's lists and children, and the recorder alarm
// sources listed as "SessionParam".

#include "domain/DomainContainer.h"

#include "domain/DomainXmlNode.h"
#include "domain/MapperShape.h"
#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "xml/AVAbilityXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/CameraCanvasXml.h"
#include "xml/PTZAbilityXml.h"
#include "xml/RecorderChannelXml.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Node = SafePointer<DomainXmlNode>;

Node parsed(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

std::string printed(const Node &node)
{
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

template <class M> std::string written(const typename M::Record &record, const char *name)
{
    M mapper;
    Node node(new DomainXmlNode(name));
    EXPECT_TRUE(mapper.createDomainXmlNode(record, node));
    return printed(node);
}

// Reads one element into `record` and answers what the reader printed.
template <class M> std::string readPrinting(const std::string &text, typename M::Record &record)
{
    M mapper;
    Node node = parsed(text);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(mapper.parseDomainXmlNode(node, record)) << text;
    return testing::internal::GetCapturedStdout();
}

// The names of the child elements of the first element of `text`, in order.
std::string childNames(const std::string &text)
{
    Node node = parsed(text);
    std::string names;
    xmlVisitChildren(
        node,
        [](void *context, Node &child) {
            std::string name;
            child->getName(name);
            *static_cast<std::string *>(context) += name + " ";
            return true;
        },
        &names);
    return names;
}
} // namespace

TEST(CanvasProperTest, AnEmptyElementPrintsSixLinesInOrderAndKeepsTheArea)
{
    CanvasProper canvas;
    canvas.getAreaParam().setWidth(640);
    canvas.setFrontWidth(7);
    canvas.getOSDInfoList().resize(2);
    EXPECT_EQ(readPrinting<CanvasProperXml>("<CanvasProper />", canvas),
              "getProperty get FrontWidth failed \n"
              "getProperty get FrontHeight failed \n"
              "getProperty get AlignMode failed \n"
              "getProperty get AreaID failed \n"
              "getConfigNode NODE_OSD_INFO_LIST failed\n"
              "parseDomainXmlNode objOSDInfoList failed\n");
    EXPECT_EQ(canvas.getFrontWidth(), 0);
    EXPECT_TRUE(canvas.getOSDInfoList().empty());
    EXPECT_EQ(canvas.getAreaParam().getWidth(), 640);

    // An empty OSD list prints nothing for it; an area without "Width" replaces the area.
    canvas.getOSDInfoList().resize(1);
    EXPECT_EQ(
        readPrinting<CanvasProperXml>("<CanvasProper FrontWidth=\"1\" FrontHeight=\"2\" AlignMode=\"3\" "
                                      "AreaID=\"4\"><AreaParam TopX=\"5\" /><OSDInfoList /></CanvasProper>",
                                      canvas),
        "");
    EXPECT_TRUE(canvas.getOSDInfoList().empty());
    EXPECT_EQ(canvas.getAreaParam().getWidth(), 0);
    EXPECT_EQ(canvas.getAreaParam().getTopX(), 5);

    // Writing an empty OSD list prints nothing and gives an empty "OSDInfoList" after the area.
    testing::internal::CaptureStdout();
    const std::string text = written<CanvasProperXml>(CanvasProper(), "CanvasProper");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(childNames(text), "AreaParam OSDInfoList ");
}

TEST(PTZAbilityParamTest, ANewRecordIsWrittenWithItsEighteenChildrenInOrder)
{
    const std::string text = written<PTZAbilityParamXml>(PTZAbilityParam(), "PTZAbilityParam");
    EXPECT_EQ(
        childNames(text),
        "MaxOpticalMagnificationParam PTZOSDParamList PTZSpeedParam TraceAbilityParam TourAbilityParam "
        "ScanAbilityParam PTSpeedTable TiltAngleDisplayParam VerticalMaxPositionParam PresetPosAbilityParam "
        "GuardPosAbilityParam InfraredLampAbilityParam DueNorthAbilityParam TimerAbilityParam "
        "ThreeDimensionalPositionAbilityParam PTZProtocolList BrushParam LightParam ");
    EXPECT_EQ(text.substr(0, text.find('\n')), "<PTZAbilityParam VerticalMaxPositionNum=\"0\">");
    EXPECT_NE(text.find("\t<PTZOSDParamList />\n"), std::string::npos);
    EXPECT_NE(text.find("\t<PTZProtocolList />\n"), std::string::npos);
    EXPECT_NE(text.find("\t<GuardPosAbilityParam Enable=\"false\" />\n"), std::string::npos);
    EXPECT_NE(text.find("\t\t<SpeedList />\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t\t<MagnifyPTSpeedParamList />\n"), std::string::npos) << text;
}

TEST(PTZAbilityParamTest, AnElementHoldingOnlySpeedsReplacesThemEmptiesTheListsAndKeepsTheRest)
{
    PTZAbilityParam ability;
    ability.getPTZOSDParamList().resize(2);
    ability.getPTZProtocolList().resize(3);
    ability.setVerticalMaxPositionNum(9);
    ability.getTraceAbilityParam().setEnable(true);
    ability.getGuardPosAbilityParam().setEnable(true);
    ability.getLightParam().setEnable(true);
    ability.getPTZSpeedParam().setMaxSpeed(64);
    ability.getPTZSpeedParam().getSpeedList().resize(4);
    EXPECT_EQ(
        readPrinting<PTZAbilityParamXml>("<PTZAbilityParam><PTZSpeedParam PanStepPeriod=\"5\"><SpeedList><S "
                                         "Stage=\"1\" /><S Stage=\"2\" />"
                                         "</SpeedList></PTZSpeedParam></PTZAbilityParam>",
                                         ability),
        "");
    EXPECT_EQ(ability.getPTZSpeedParam().getPanStepPeriod(), 5);
    EXPECT_EQ(ability.getPTZSpeedParam().getMaxSpeed(), 0);
    ASSERT_EQ(ability.getPTZSpeedParam().getSpeedList().size(), 2u);
    EXPECT_EQ(ability.getPTZSpeedParam().getSpeedList()[1].getStage(), 2);
    EXPECT_TRUE(ability.getPTZOSDParamList().empty());
    EXPECT_TRUE(ability.getPTZProtocolList().empty());
    EXPECT_EQ(ability.getVerticalMaxPositionNum(), 0);
    EXPECT_TRUE(ability.getTraceAbilityParam().getEnable());
    EXPECT_TRUE(ability.getGuardPosAbilityParam().getEnable());
    EXPECT_TRUE(ability.getLightParam().getEnable());

    // A present switch child is read by the shared pair: "TRUE" true, "1" false.
    readPrinting<PTZAbilityParamXml>(
        "<PTZAbilityParam><GuardPosAbilityParam Enable=\"1\" /><TimerAbilityParam "
        "Enable=\"TRUE\" /></PTZAbilityParam>",
        ability);
    EXPECT_FALSE(ability.getGuardPosAbilityParam().getEnable());
    EXPECT_TRUE(ability.getTimerAbilityParam().getEnable());
}

TEST(AVAbilityTest, EmptyListsAreWrittenAsFiveEmptyElementsBesideThreeItemChildren)
{
    const std::string text = written<AVAbilityXml>(AVAbility(), "AVAbility");
    EXPECT_EQ(childNames(text), "AudioEncodeTypeParamList AudioDecodeTypeParamList VideoOutAbility "
                                "SourceResolutionAbilityList StreamEncodeAbilityList ROIAbility "
                                "SVCStreamAbilityList UserVideoParam ");
    for (const char *list :
         {"AudioEncodeTypeParamList", "AudioDecodeTypeParamList", "SourceResolutionAbilityList",
          "StreamEncodeAbilityList", "SVCStreamAbilityList"})
        EXPECT_NE(text.find("\t<" + std::string(list) + " />\n"), std::string::npos) << list;
    // The user video parameters come whole, with their ten children.
    const std::size_t user = text.find("\t<UserVideoParam ");
    ASSERT_NE(user, std::string::npos);
    EXPECT_EQ(childNames(text.substr(user + 1, text.find("\t</UserVideoParam>") - user + 18)),
              "VideoSystemParam SnapShotConfig VideoDisplayConfigure BlindAbilityConfigure "
              "MotionDetectionAbilityConfigure VideoCaptureParamList StreamConfigureList ROIConfigureList "
              "SVCStreamParamList OSDUserParam ");

    // A missing "UserVideoParam" keeps it; a missing list empties that list; "TRUE" reads true.
    AVAbility ability;
    ability.getUserVideoParam().setCameraId(4);
    ability.getSVCStreamAbilityList().resize(2);
    readPrinting<AVAbilityXml>("<AVAbility ResetFlag=\"TRUE\" />", ability);
    EXPECT_EQ(ability.getUserVideoParam().getCameraId(), 4);
    EXPECT_TRUE(ability.getSVCStreamAbilityList().empty());
    EXPECT_TRUE(ability.getResetFlag());
    readPrinting<AVAbilityXml>("<AVAbility ResetFlag=\"1\" />", ability);
    EXPECT_FALSE(ability.getResetFlag());
}

TEST(RecorderAlarmSourceTest, ListItemsAreSessionParamsAndAnyNameReads)
{
    DomainVectorContainer<NVRIntelligenceAlarm> alarms;
    alarms.m_objDomainVector.resize(2);
    alarms.m_objDomainVector[1].setSourceID(7);
    NVRIntelligenceAlarmXml mapper;
    Node node(new DomainXmlNode("NVRIntelligenceAlarmList"));
    ASSERT_TRUE(mapper.createDomainXmlNode(static_cast<const BaseDomain &>(alarms), node));
    EXPECT_EQ(childNames(printed(node)), "SessionParam SessionParam ");

    // The element of one record is the alarm source element alone.
    VideoLostAlarmParam lost;
    lost.setSourceID(3);
    AlarmSourceParam source;
    source.setSourceID(3);
    source.setSourceType(lost.getSourceType());
    Node single(new DomainXmlNode("VideoLostAlarmParam"));
    ASSERT_TRUE(createAlarmSourceDerivedNode(source, single));
    EXPECT_EQ(written<VideoLostAlarmParamXml>(lost, "VideoLostAlarmParam"), printed(single));

    DomainVectorContainer<VideoLostAlarmParam> lostList;
    VideoLostAlarmParamXml lostMapper;
    Node any = parsed("<L><A SourceID=\"1\" /><B SourceID=\"2\" /><SessionParam SourceID=\"3\" /></L>");
    testing::internal::CaptureStdout();
    ASSERT_TRUE(lostMapper.parseDomainXmlNode(any, static_cast<BaseDomain &>(lostList)));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(lostList.m_objDomainVector.size(), 3u);
    EXPECT_EQ(lostList.m_objDomainVector[2].getSourceID(), 3);
}
