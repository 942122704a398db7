// The rules of the recorder, thermal, fisheye, capability and analytics ability mappers that the
// generic catalogue suite does not reach: list texts, required and kept children, lines printed
// and their counts, refusing fixed texts, wire widths.

#include "base/DebugPrint.h"

#include "domain/DomainContainer.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "domain/records/ThermalRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "xml/AlarmPushXml.h"
#include "xml/AnalysisAbilityXml.h"
#include "xml/AnalysisRegionXml.h"
#include "xml/AnalysisRuleXml.h"
#include "xml/FisheyeAbilityXml.h"
#include "xml/LoiterAbilityXml.h"
#include "xml/NVRAlarmEventXml.h"
#include "xml/PolygonRegionXml.h"
#include "xml/RecorderAbilityXml.h"
#include "xml/DeviceCapabilityXml.h"
#include "xml/FaceDetectParamXml.h"
#include "xml/NVRDeviceAbilityXml.h"
#include "xml/RegionRuleXml.h"
#include "xml/ThermalAlarmXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/FisheyeXml.h"
#include "xml/IntelligentAbilityXml.h"
#include "xml/PlaybackLayoutXml.h"
#include "xml/RecorderBackupXml.h"
#include "xml/RecorderConfigXml.h"
#include "xml/RecorderStorageXml.h"
#include "xml/RecorderValueXml.h"
#include "xml/ThermalMeasureXml.h"
#include "xml/ThermalOperationXml.h"
#include "xml/ThermalPointXml.h"
#include "xml/ThermalSettingXml.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using Node = SafePointer<DomainXmlNode>;

// A text that does not parse is recorded as a failure showing the text itself, but the node is
// still returned, so the calling test goes on to its own checks.
Node parse(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

// The result of the print call is not looked at. Callers compare the returned text, so a print
// that produced nothing shows up there as a mismatch.
std::string print(const Node &node)
{
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

// Writes a record through its mapper's item writer under `name`.
template <class M> std::string write(const typename M::Record &record, const char *name)
{
    // The element is made and named here, and the mapper fills it in. The tag therefore comes from
    // the test and not from the mapper, which lets two mappers be compared under the same tag.
    Node node(new DomainXmlNode(name));
    M mapper;
    // The static type of the argument is the record itself, so overload resolution takes the item
    // writer and not the one for containers. Tests that need a container or a BaseDomain reference
    // call the mapper directly.
    EXPECT_TRUE(mapper.createDomainXmlNode(record, node));
    return print(node);
}

// Reads `text` into `record` through the mapper's item reader; the printed lines go to `out`.
template <class M> bool read(const std::string &text, typename M::Record &record, std::string &out)
{
    // The text is parsed before the capture starts, so `out` holds what the mapper prints and
    // nothing from the parser.
    Node node = parse(text);
    M mapper;
    testing::internal::CaptureStdout();
    // Nothing between the start and the end of the capture may return early, because googletest
    // allows one stdout capture at a time. For that reason the result is stored here and judged by
    // the caller.
    const bool result = mapper.parseDomainXmlNode(node, record);
    // The captured text replaces the old content of `out`, so a test can pass the same string to
    // several reads and still compare the lines of the latest one.
    out = testing::internal::GetCapturedStdout();
    return result;
}

// The count must not be negative: the cast would turn -1 into the largest size_t and the string
// constructor would throw. The tests use this to build texts that just fit a fixed buffer, or are
// one character too long.
std::string repeat(char c, int n)
{
    return std::string(static_cast<std::size_t>(n), c);
}

ZQPointCoordinate point(int x, int y)
{
    ZQPointCoordinate p;
    p.setPointX(x);
    p.setPointY(y);
    return p;
}
} // namespace

// Covers lists that are packed into a single attribute: points as "(x, y)" and codes as
// "(Label:n)", both joined by ";" with none at the end. Writing and reading are checked apart,
// because the reader also accepts texts the writer would not produce.
TEST(ThermalTextTest, OutlinesAndCodeListsAreWrittenWholeAndReadPiecePerEntry)
{
    TemperatureAreaAndAlarmParam area;
    area.setPointCoordinateList({point(10, 20), point(300, 40), point(-5, 7)});
    EXPECT_NE(write<TemperatureAreaAndAlarmParamXml>(area, "A").find(
                  "PointCoordinateList=\"(10, 20);(300, 40);(-5, 7)\""),
              std::string::npos);
    // Numbers longer than the device's item buffer are written whole, not cut.
    area.setPointCoordinateList({point(2147483647, -2147483647 - 1)});
    // The smallest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. Together the two limits give the longest entry the writer can meet for a point.
    EXPECT_NE(write<TemperatureAreaAndAlarmParamXml>(area, "A").find(
                  "PointCoordinateList=\"(2147483647, -2147483648)\""),
              std::string::npos);
    // An empty list still writes its attribute, with an empty text. This matters on the way back,
    // where an empty text empties the list but an absent attribute may leave it alone.
    area.setPointCoordinateList({});
    EXPECT_NE(write<TemperatureAreaAndAlarmParamXml>(area, "A").find("PointCoordinateList=\"\""), std::string::npos);

    // The text is cut at ";" and each piece yields one point, with 0 for a number that could not
    // be read. So "(1, 2);(3, 4);" gives a third point (0, 0) for the empty piece after the last
    // ";", while a wholly empty text gives no points. Blanks before a number are skipped, but a
    // blank before the comma ends the entry: "(5 , 6)" gives (5, 0).
    const struct
    {
        const char *text;
        std::vector<int> xy; // the points read, X then Y
    } outlines[] = {
        {"(10, 20);(300, 40);(-5, 7)", {10, 20, 300, 40, -5, 7}},
        {"(1,2)", {1, 2}},
        {"(1, 2);(3, 4);", {1, 2, 3, 4, 0, 0}},
        {"", {}},
        {"( 5,  6 );junk;(7)", {5, 6, 0, 0, 7, 0}},
        {"(5 , 6)", {5, 0}},
        {"(2147483647, -2147483648)", {2147483647, -2147483647 - 1}},
    };
    for (const auto &c : outlines) {
        TemperatureAreaAndAlarmParam r;
        // The list starts with a point that no case expects, so the empty text must really clear
        // it: {9, 9} left over would differ from {}.
        r.setPointCoordinateList({point(9, 9)});
        std::string out;
        // The outline is an attribute of the TemperatureMeasureArea child, not of the record's own
        // element, so the text needs both levels.
        ASSERT_TRUE(read<TemperatureAreaAndAlarmParamXml>(
            std::string("<A><TemperatureMeasureArea PointCoordinateList=\"") + c.text + "\"/></A>", r, out));
        // Points are flattened to X, Y, X, Y so that one vector comparison checks the number of
        // points, their order and their values together.
        std::vector<int> xy;
        for (const ZQPointCoordinate &p : r.getPointCoordinateList()) {
            xy.push_back(p.getPointX());
            xy.push_back(p.getPointY());
        }
        EXPECT_EQ(xy, c.xy) << c.text;
    }

    // Two code lists are written into two children with different attribute names. The empty one
    // still gets its child and its attribute, as the second check shows.
    ThermalOperateResultCode result;
    result.setOperateItemIdList({3, 17, 42});
    result.setParamErrorCodeList({});
    const std::string text = write<ThermalOperateResultCodeXml>(result, "R");
    EXPECT_NE(text.find("<OperateItemId OperateItemIdList=\"(OperateId:3);(OperateId:17);(OperateId:42)\" />"),
              std::string::npos);
    EXPECT_NE(text.find("<ParamErrorCode ParamErrorCodeList=\"\" />"), std::string::npos);

    // A missing child (or attribute) keeps its list; present ones replace it.
    ThermalOperateResultCode back;
    back.setParamErrorCodeList({5});
    std::string out;
    // The wrong label in "(ErrorCode:2)" does not drop the entry: it counts as a piece without a
    // readable number and gives 0, so two pieces give {-1, 0}. The second child is present but has
    // no attribute, which is enough to keep the 5 set above.
    ASSERT_TRUE(read<ThermalOperateResultCodeXml>(
        "<R><OperateItemId OperateItemIdList=\"(OperateId:-1);(ErrorCode:2)\"/><ParamErrorCode/></R>", back, out));
    EXPECT_EQ(back.getOperateItemIdList(), (std::vector<int32_t>{-1, 0}));
    EXPECT_EQ(back.getParamErrorCodeList(), (std::vector<int32_t>{5}));
}

// Separates two kinds of trouble with a child element: a missing point child fails the read, while
// a point child that is present but incomplete prints a line, leaves the old point and lets the
// read succeed.
TEST(ThermalMeasureTest, AreaFeaturePointsAreRequiredAndKeptWhenUnreadable)
{
    // This is a printf format: %s marks the place for the child elements of each case. The
    // attributes are complete, so any failure in the table comes from the children.
    const char *full = "<F AreaId=\"4\" TemperatureUnit=\"1\" AreaMaxTemperature=\"60.5\" AreaMinTemperature=\"10\" "
                       "AreaAveTemperature=\"30\">%s</F>";
    // The second case shows the order. The max point is read and stored (99 becomes 1) before the
    // missing min point fails the read, so a failed read can leave the record partly changed. In
    // the third case PointY is missing, and X also stays 99 although PointX was readable: a point
    // is taken whole or not at all.
    const struct
    {
        const char *children;
        bool result;
        const char *printed;
        int maxX; // the max point's X after the read (it held 99)
    } cases[] = {
        {"<AreaMaxTemperaturePoint PointX=\"1\" PointY=\"2\"/><AreaMinTemperaturePoint PointX=\"3\" PointY=\"4\"/>",
         true, "", 1},
        {"<AreaMaxTemperaturePoint PointX=\"1\" PointY=\"2\"/>", false, "", 1},
        {"<AreaMaxTemperaturePoint PointX=\"1\"/><AreaMinTemperaturePoint PointX=\"3\" PointY=\"4\"/>", true,
         "ZQPointCoordinateXml::parseDomainXmlNode get PointY failed \n", 99},
        {"", false, "", 99},
    };
    for (const auto &c : cases) {
        AreaFeatureTemperature r;
        r.setAreaMaxTemperaturePoint(point(99, 99));
        // The buffer has to hold the format and the longest set of children. snprintf would cut a
        // longer text, which would then fail to parse, so enlarge it when adding longer cases.
        char text[512];
        std::snprintf(text, sizeof text, full, c.children);
        std::string out;
        EXPECT_EQ(read<AreaFeatureTemperatureXml>(text, r, out), c.result) << c.children;
        EXPECT_EQ(out, c.printed) << c.children;
        // The id is 4 even in the cases that fail, because the attributes are stored before the
        // children are looked at.
        EXPECT_EQ(r.getAreaId(), 4);
        EXPECT_EQ(r.getAreaMaxTemperaturePoint().getPointX(), c.maxX) << c.children;
    }
    // The strict attributes print in order and stop the read.
    AreaFeatureTemperature r;
    std::string out;
    // AreaId is present, so TemperatureUnit is the first attribute missed. The read stops there,
    // which is why a single line is expected although the three temperatures are missing too.
    EXPECT_FALSE(read<AreaFeatureTemperatureXml>("<F AreaId=\"4\"/>", r, out));
    EXPECT_EQ(out, "AreaFeatureTemperatureXml::parseDomainXmlNode get TemperatureUnit failed \n");
}

// Covers the lenient area reader: what is absent from the text keeps the value the record already
// had, and a name too long for its buffer is refused without failing the read.
TEST(ThermalMeasureTest, AreasKeepAbsentFieldsAndRefuseLongNames)
{
    ThermalTemperatureMeasureParam measure;
    std::string out;
    // The items are called X and Y to show that the list reader takes its children whatever their
    // tags. X carries just an id, and Y a name one character over the limit.
    ASSERT_TRUE(read<ThermalTemperatureMeasureParamXml>(
        "<M><TemperatureAreaAndAlarmParamList><X AreaId=\"7\"/><Y AreaId=\"8\" AreaName=\"" + repeat('n', 34) +
            "\"/></TemperatureAreaAndAlarmParamList></M>",
        measure, out));
    ASSERT_EQ(measure.getTemperatureAreaAndAlarmParamList().size(), 2u);
    const TemperatureAreaAndAlarmParam &a = measure.getTemperatureAreaAndAlarmParamList()[0];
    EXPECT_EQ(a.getAreaId(), 7);
    // X has no attribute but its id, so this value and the four below are the ones a newly built
    // record starts with, not values from the text.
    EXPECT_EQ(a.getAlarmType(), 1);
    EXPECT_FLOAT_EQ(a.getWarningAlarmValue(), 48.0f);
    EXPECT_FLOAT_EQ(a.getAlarmValue(), 50.0f);
    EXPECT_FLOAT_EQ(a.getEmissivity(), 0.95f);
    EXPECT_FLOAT_EQ(a.getTargetSpace(), 5.0f);
    EXPECT_STREQ(measure.getTemperatureAreaAndAlarmParamList()[1].getAreaName(), "");

    TemperatureAreaAndAlarmParam named;
    // 33 characters is the longest name kept here, against the 34 refused above. A flag text such
    // as "maybe" does not fail the read, and the flag is false afterwards.
    ASSERT_TRUE(read<TemperatureAreaAndAlarmParamXml>("<A AreaName=\"" + repeat('n', 33) + "\" AlarmEnableFlag=\"maybe\"/>",
                                                      named, out));
    EXPECT_EQ(std::string(named.getAreaName()), repeat('n', 33));
    EXPECT_FALSE(named.getAlarmEnableFlag());

    // Area ids: items without the attribute add nothing; no "AreaId" items keep the list.
    const struct
    {
        const char *xml;
        std::vector<int32_t> ids;
    } lists[] = {{"<O><AreaIdList><AreaId AreaId=\"3\"/><Other AreaId=\"4\"/><AreaId/></AreaIdList></O>", {3}},
                 {"<O><AreaIdList><AreaId/></AreaIdList></O>", {}},
                 {"<O><AreaIdList><Other AreaId=\"4\"/></AreaIdList></O>", {1, 2}},
                 {"<O/>", {1, 2}}};
    for (const auto &c : lists) {
        ThermalAreaOperationConfig r;
        // The list is seeded with {1, 2} to tell "emptied" from "kept". An AreaId item without its
        // attribute still counts as an AreaId item, so the second case ends empty. In the third
        // case the one item has another tag, so {1, 2} survives.
        r.setAreaIdList({1, 2});
        ASSERT_TRUE(read<ThermalAreaOperationConfigXml>(c.xml, r, out));
        EXPECT_EQ(r.getAreaIdList(), c.ids) << c.xml;
    }
}

// Puts three styles of reader side by side: one that sets absent values to zero, one that falls
// back to false with a printed line, and one that stops at the first missing attribute.
TEST(ThermalSettingTest, ImagerAbilityAndBandwidthReadStyles)
{
    ThermalImagerConfigureParam imager;
    EXPECT_NE(write<ThermalImagerConfigureParamXml>(imager, "T").find(
                  "DisplayMode=\"1\" EnvironmentTemperature=\"25.000000\""),
              std::string::npos);
    std::string out;
    // The new record wrote 1 and 25 just above, yet reading an element without attributes leaves 0
    // and 0. This mapper overwrites what is absent, unlike the area mapper, so a partial element
    // cannot be used to update a few fields.
    ASSERT_TRUE(read<ThermalImagerConfigureParamXml>("<T/>", imager, out));
    EXPECT_EQ(imager.getDisplayMode(), 0);
    EXPECT_FLOAT_EQ(imager.getEnvironmentTemperature(), 0.0f);

    // A missing IsThermal prints a line and gives false, but the read succeeds. "TRUE" in capitals
    // is accepted. "1" gives false with no line, since the attribute was there and merely did not
    // say true.
    const struct
    {
        const char *xml;
        bool thermal;
        const char *printed;
    } abilities[] = {
        {"<A SensorResolutionWidth=\"5\"/>", false, "=================getProperty get IsThermal failed \n"},
        {"<A IsThermal=\"TRUE\"/>", true, ""},
        {"<A IsThermal=\"1\"/>", false, ""},
    };
    for (const auto &c : abilities) {
        ThermalAbility r;
        // Seeded with true so that a false result must come from the read and cannot be a
        // leftover.
        r.setIsThermal(true);
        ASSERT_TRUE(read<ThermalAbilityXml>(c.xml, r, out));
        EXPECT_EQ(r.getIsThermal(), c.thermal) << c.xml;
        EXPECT_EQ(out, c.printed) << c.xml;
    }

    NVRBandwidthUtilsation bandwidth;
    EXPECT_FALSE(read<NVRBandwidthUtilsationXml>("<B/>", bandwidth, out));
    EXPECT_EQ(out, "NVRBandwidthUtilsationXml::parseDomainXmlNode get TotalMediaBitRate failed \n");
    // With the first attribute present the read gets one step further and stops at the next. The 7
    // is stored although the read returns false, so a caller cannot take a failed read to mean an
    // unchanged record.
    EXPECT_FALSE(read<NVRBandwidthUtilsationXml>("<B TotalMediaBitRate=\"7\"/>", bandwidth, out));
    EXPECT_EQ(out, "NVRBandwidthUtilsationXml::parseDomainXmlNode get NVRBandWidth failed \n");
    EXPECT_EQ(bandwidth.getTotalMediaBitRate(), 7);
}

TEST(PlaybackLayoutTest, MissingChildrenFailSilentlyAndUnreadableOnesAreKept)
{
    // A complete rectangle, shared by the cases below. The live view reader at the end of this
    // test needs the same child.
    const char *rect = "<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"5\" height=\"6\"/>";
    // The outcome depends on the level at which something is missing. Without StreamId the placed
    // rectangle is dropped whole: its line is printed, the channel stays 0 although ChannelId was
    // 7, and the outer read succeeds. With no rectangle child at all the outer read fails without
    // a line, and a missing DeviceID fails it with one.
    const struct
    {
        std::string xml;
        bool result;
        const char *printed;
        int channel; // the placed rectangle's channel id after the read (it held 0)
    } cases[] = {
        {"<O DeviceID=\"d\"><OperateLayoutVDRect ChannelId=\"7\" StreamId=\"1\">" + std::string(rect) +
             "</OperateLayoutVDRect></O>",
         true, "", 7},
        {"<O DeviceID=\"d\"><OperateLayoutVDRect ChannelId=\"7\">" + std::string(rect) + "</OperateLayoutVDRect></O>",
         true, "OperateLayoutVDRectXml::parseDomainXmlNode get StreamId failed \n", 0},
        {"<O DeviceID=\"d\"><OperateLayoutVDRect ChannelId=\"7\" StreamId=\"1\"/></O>", true, "", 0},
        {"<O DeviceID=\"d\"/>", false, "", 0},
        {"<O/>", false, "OperateRecordPlaybackXml::parseDomainXmlNode get DeviceID failed \n", 0},
    };
    for (const auto &c : cases) {
        OperateRecordPlayback r;
        std::string out;
        EXPECT_EQ(read<OperateRecordPlaybackXml>(c.xml, r, out), c.result) << c.xml;
        EXPECT_EQ(out, c.printed) << c.xml;
        EXPECT_EQ(r.getOperateLayoutVDRect().getChannelId(), c.channel) << c.xml;
    }

    // The playback list is required; an empty one reads as empty; a bad item keeps the old list.
    const char *attrs = "CommandType=\"1\" DisplayId=\"2\" Rate=\"2\" SkipBlankSpaceFlag=\"TRUE\" BeginTime=\"1\" "
                        "EndTime=\"2\"";
    const struct
    {
        std::string children;
        bool result;
        std::size_t items;
    } lists[] = {{"", false, 1},
                 {"<OperateRecordPlaybackList/>", true, 0},
                 {"<OperateRecordPlaybackList><P/></OperateRecordPlaybackList>", false, 1}};
    for (const auto &c : lists) {
        RecordChannelPlayback r;
        // One entry is put in beforehand so that the size tells the outcomes apart: 1 means the
        // old list was kept, 0 means it was replaced by the empty one.
        r.getOperateRecordPlaybackList().resize(1);
        std::string out;
        EXPECT_EQ(read<RecordChannelPlaybackXml>(std::string("<R ") + attrs + ">" + c.children + "</R>", r, out),
                  c.result)
            << c.children;
        EXPECT_EQ(r.getOperateRecordPlaybackList().size(), c.items) << c.children;
        // Rate and the flag hold the values from the text even where the list made the read fail,
        // because the attributes are stored first.
        EXPECT_FLOAT_EQ(r.getRate(), 2.0f);
        EXPECT_TRUE(r.getSkipBlankSpaceFlag());
    }

    // "Rate" is a float in playback, an int in live view; the times print as "nn...".
    RecordPlaybackParam playback;
    playback.setRate(1.5f);
    EXPECT_NE(write<RecordPlaybackParamXml>(playback, "P").find("Rate=\"1.500000\""), std::string::npos);
    std::string out;
    // The text has Rate 3, but the missing locateTime stops the read before Rate is stored, so 1.5
    // remains. The flag text "x" does not stop the read: the line printed is about the time, not
    // the flag.
    EXPECT_FALSE(read<RecordPlaybackParamXml>("<P CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" ChannelId=\"1\" "
                                              "DeviceID=\"d\" SkipBlankSpaceFlag=\"x\" AudioFlag=\"true\" "
                                              "BeginTime=\"1\" EndTime=\"2\" Rate=\"3\"/>",
                                              playback, out));
    EXPECT_EQ(out, "RecordPlaybackParamXml::parseDomainXmlNode get nnlocateTime failed \n");
    EXPECT_FLOAT_EQ(playback.getRate(), 1.5f);
    LiveVideoPlayerParam live;
    // The same attribute text goes through an integer here, so "1.5" becomes 1. "yes" is not taken
    // as true and does not fail the read either.
    EXPECT_TRUE(read<LiveVideoPlayerParamXml>(std::string("<L CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" "
                                                          "ModeFlag=\"true\" refreshFlag=\"true\" AudioFlag=\"yes\" "
                                                          "Rate=\"1.5\">") +
                                                  rect + "</L>",
                                              live, out));
    EXPECT_EQ(live.getRate(), 1);
    EXPECT_FALSE(live.getAudioFlag());
}

// Covers readers that stop at the first missing attribute, together with two contrasts: a port
// mapper that carries on with zeros, and a list that is replaced as a whole or not at all.
TEST(RecorderConfigTest, StrictReadersStopAndFixedNamesRefuseLongTexts)
{
    // A null `stored` means that the name itself is expected back. 32 characters fit; 33 are
    // refused, and the name stays empty as in a new record, while the read still succeeds.
    const struct
    {
        std::string name;
        const char *stored;
    } names[] = {{repeat('m', 32), nullptr}, {repeat('m', 33), ""}};
    for (const auto &c : names) {
        NVRManufacturer r;
        std::string out;
        EXPECT_TRUE(read<NVRManufacturerXml>("<M ManufacturerFlag=\"1\" ManufacturerPort=\"2\" ManufacturerName=\"" +
                                                 c.name + "\"/>",
                                             r, out));
        EXPECT_EQ(std::string(r.getManufacturerName()), c.stored ? c.stored : c.name);
    }
    NVRManufacturer maker;
    std::string out;
    // The flag comes before the port and is stored. The name comes after it, so "x" is not stored
    // although it is in the text. The order in which the mapper asks for attributes is thus part
    // of what is checked.
    EXPECT_FALSE(read<NVRManufacturerXml>("<M ManufacturerFlag=\"5\" ManufacturerName=\"x\"/>", maker, out));
    EXPECT_EQ(out, "NVRManufacturerXml::parseDomainXmlNode get ManufacturerPort failed \n");
    EXPECT_EQ(maker.getManufacturerFlag(), 5);
    EXPECT_STREQ(maker.getManufacturerName(), "");

    StartMapPort ports;
    ports.setHttpStartMapPort(80);
    // This mapper does not stop: both missing ports print their line, the read succeeds, and the
    // 80 set before is overwritten with 0.
    EXPECT_TRUE(read<StartMapPortXml>("<S/>", ports, out));
    EXPECT_EQ(out, "getProperty get HttpStartMapPort failed \ngetProperty get MediaStartMapPort failed \n");
    EXPECT_EQ(ports.getHttpStartMapPort(), 0);

    // A list whose second item fails leaves the container as it was.
    DomainVectorContainer<NvrRawDataForwardingMapParam> list;
    list.m_objDomainVector.resize(3);
    // The attributes stop just short of OriginalReservePort2. The first item in the text adds it
    // and is complete; the second does not and fails.
    const std::string item = "ChannelID=\"1\" MappingHttpPort=\"1\" OriginalHttpPort=\"1\" MappingMediaPort=\"1\" "
                             "OriginalMediaPort=\"1\" MappingReservePort1=\"1\" OriginalReservePort1=\"1\" "
                             "MappingReservePort2=\"1\"";
    Node node = parse("<L><I " + item + " OriginalReservePort2=\"1\"/><I " + item + "/></L>");
    NvrRawDataForwardingMapParamXml mapper;
    testing::internal::CaptureStdout();
    // The mapper is called directly because `read` takes a single record, not a container. The
    // three old entries remain, not the one good item, so items must be gathered apart and moved
    // into the container after the last has succeeded.
    EXPECT_FALSE(mapper.parseDomainXmlNode(node, list));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "NvrRawDataForwardingMapParamXml::parseDomainXmlNode get OriginalReservePort2 failed \n");
    EXPECT_EQ(list.m_objDomainVector.size(), 3u);

    MachineInfo machine;
    machine.setHardwareModel("old");
    machine.setSN("old-sn");
    // HardwareModel is left out in the middle of the sequence. ProductDescription comes before it
    // and becomes "d"; SN comes after it and keeps "old-sn" although the text offers "new".
    // Reordering the reads in the mapper would change these results.
    EXPECT_FALSE(read<MachineInfoXml>("<M DeviceType=\"3\" ManufacturerId=\"a\" ManufacturerName=\"b\" "
                                      "ProductModel=\"c\" ProductDescription=\"d\" HardwareCode=\"e\" SN=\"new\"/>",
                                      machine, out));
    EXPECT_EQ(out, "MachineInfoXml::parseDomainXmlNode get HardwareModel failed \n");
    EXPECT_EQ(machine.getProductDescription(), "d");
    EXPECT_EQ(machine.getHardwareModel(), "old");
    EXPECT_EQ(machine.getSN(), "old-sn");
}

// Covers three lenient capability readers: one that reports each missing value, one with fixed
// text buffers, and one whose list survives when its child is absent.
TEST(DeviceCapabilityTest, HardwareLinesDdnsBuffersAndFunctionLists)
{
    HardwareCapability hardware;
    hardware.setWiFiEnable(true);
    std::string out;
    ASSERT_TRUE(read<HardwareCapabilityXml>("<H ChannelNum=\"8\"/>", hardware, out));
    std::string expected;
    // The names stand in the order in which the mapper asks for them, since the whole output is
    // compared. Counts and flags use different wording: counts carry the mapper's name, flags
    // start with "getProperty".
    for (const char *count : {"AudioInNum", "SoundChannelType", "AudioOutNum", "AlarmInNum", "AlarmOutNum",
                              "RS485Num", "RS232Num", "WireNetworkNum", "USBNum", "SDNum", "HardDiskNum"})
        expected += std::string("HardwareCapabilityXml::parseDomainXmlNode get ") + count + " failed \n";
    for (const char *flag : {"WiFiEnable", "POEEnable", "IREnable", "PIREnable", "BNCEnable", "InternalPTZEnable"})
        expected += std::string("getProperty get ") + flag + " failed \n";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(hardware.getChannelNum(), 8);
    // The flag was true before the read, so a missing flag is set to false and not kept.
    EXPECT_FALSE(hardware.getWiFiEnable());

    // Null means that the text itself is expected back. 64 and 32 characters fit; at 65 and 33 the
    // previous texts "old" and "eth" stay. The last case has no attributes at all, and there both
    // texts are cleared: a refused text and a missing one are handled differently.
    const struct
    {
        std::string domain, card;
        const char *storedDomain, *storedCard;
    } ddns[] = {{repeat('d', 64), repeat('c', 32), nullptr, nullptr},
                {repeat('d', 65), repeat('c', 33), "old", "eth"},
                {"", "", "", ""}};
    for (const auto &c : ddns) {
        VarnekDDNSParam r;
        r.setDDNSDomainName("old");
        r.setNetWorkCardName("eth");
        // An empty domain picks the element without attributes, not one with an empty attribute.
        const std::string xml = c.domain.empty() ? "<D/>"
                                                 : "<D DDNSEnableFlag=\"true\" DDNSDomainName=\"" + c.domain +
                                                       "\" NetWorkCardName=\"" + c.card + "\"/>";
        ASSERT_TRUE(read<VarnekDDNSParamXml>(xml, r, out));
        EXPECT_EQ(std::string(r.getDDNSDomainName()), c.storedDomain ? c.storedDomain : c.domain);
        EXPECT_EQ(std::string(r.getNetWorkCardName()), c.storedCard ? c.storedCard : c.card);
    }

    SoftwareCapability software;
    software.setSupportFunctionList({9});
    ASSERT_TRUE(read<SoftwareCapabilityXml>("<S/>", software, out));
    EXPECT_EQ(software.getSupportFunctionList(), (std::vector<int32_t>{9}));
    // The child replaces the 9 kept by the read before, and the item without an attribute is
    // skipped and not read as 0, which leaves {3, 7}.
    ASSERT_TRUE(read<SoftwareCapabilityXml>("<S><SupportFunctionList><SupportFunction SupportFunction=\"3\"/>"
                                            "<SupportFunction SupportFunction=\"7\"/><SupportFunction/>"
                                            "</SupportFunctionList></S>",
                                            software, out));
    EXPECT_EQ(software.getSupportFunctionList(), (std::vector<int32_t>{3, 7}));
}

// Covers values that are narrower in the record than in the text: numbers keep their low 16 bits
// without an error, and a name that does not fit leaves the old one in place.
TEST(RecorderValueTest, SearchResultsKeepLowBitsAndRefuseLongTexts)
{
    SearchDeviceInfoEx found;
    found.setDeviceName("keep");
    std::string out;
    ASSERT_TRUE(read<SearchDeviceInfoExXml>("<S DevicePort=\"70000\" CameraNum=\"65536\" DeviceName=\"" +
                                                repeat('n', 33) + "\"/>",
                                            found, out));
    // 70000 is 65536 + 4464, so 4464 remains of the port. The camera number 65536 has no low bits
    // set and becomes 0.
    EXPECT_EQ(found.getDevicePort(), 4464);
    EXPECT_EQ(found.getCameraNum(), 0);
    EXPECT_STREQ(found.getDeviceName(), "keep");
    // One character fewer than in the read above, and the name is taken: 32 is the longest that
    // fits.
    ASSERT_TRUE(read<SearchDeviceInfoExXml>("<S DeviceName=\"" + repeat('n', 32) + "\"/>", found, out));
    EXPECT_EQ(std::string(found.getDeviceName()), repeat('n', 32));

    UserParamEvent event;
    ASSERT_TRUE(read<UserParamEventXml>("<E/>", event, out));
    EXPECT_EQ(out, "getProperty get UserName failed \ngetProperty get EventId failed \n");

    // A list of user events is written as "CloseVideo" items and read whatever the names.
    DomainVectorContainer<UserParamEvent> events;
    events.m_objDomainVector.resize(2);
    Node node(new DomainXmlNode("L"));
    UserParamEventXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(events, node));
    // The exact layout is fixed here: one tab for each level, a blank before "/>", and a newline
    // after the closing tag. Both entries were new, hence the empty names and zero ids.
    EXPECT_EQ(print(node), "<L>\n\t<CloseVideo UserName=\"\" EventId=\"0\" />\n"
                           "\t<CloseVideo UserName=\"\" EventId=\"0\" />\n</L>\n");
}

// Shows that the upgrade mapper's lines depend on the debug level while its values do not, and
// compares it with storage and backup mappers whose lines are expected at the level in force
// before the test.
TEST(RecorderStorageTest, UpgradeLinesGoThroughDebugPrintAtLevelThree)
{
    DebugPrintState &state = debugPrintState();
    // `state` is a reference to a shared setting, so a copy is taken before the loop and written
    // back after it. Otherwise level 3 would carry over into the tests that follow.
    const DebugPrintState saved = state;
    for (int level : {0, 3}) {
        state.level = level;
        UpdateSoftware update;
        update.setPercent(50);
        std::string out;
        ASSERT_TRUE(read<UpdateSoftwareXml>("<U Status=\"2\"/>", update, out));
        EXPECT_EQ(out, level < 3 ? ""
                                 : "getProperty get FilePath failed \ngetProperty get Percent failed \n"
                                   "getProperty get Flag failed \n");
        // Percent falls from 50 to 0 at both levels: the level decides whether the miss is
        // printed, not how the value is read.
        EXPECT_EQ(update.getPercent(), 0);
        EXPECT_EQ(update.getStatus(), 2);
    }
    state = saved;

    FileAttribute file;
    std::string out;
    // The level has been put back by now, so these lines are expected without raising it.
    ASSERT_TRUE(read<FileAttributeXml>("<F FileType=\"2\"/>", file, out));
    EXPECT_EQ(out, "getProperty get FileName failed \ngetProperty get FileSize failed \n");

    BackupSettingParameter backup;
    ASSERT_TRUE(read<BackupSettingParameterXml>("<B RecordFileSize=\"9\"/>", backup, out));
    EXPECT_EQ(out, "getProperty get UsingDiskPath failed \ngetProperty get UsingDiskId failed \n");
    BackupTaskQueryReq task;
    // CtrlType is not taken in place of the query type: the 2 does not show up, the type is 0, and
    // the read succeeds all the same.
    ASSERT_TRUE(read<BackupTaskQueryReqXml>("<B BackupTaskId=\"4\" CtrlType=\"2\"/>", task, out));
    EXPECT_EQ(task.getQueryType(), 0);
}

TEST(AlarmPushTest, TokenListIsEmptiedWithoutItsChild)
{
    AppTokenList tokens;
    // Three old entries are there to show that they are dropped. Many list readers in these tests
    // keep their entries when the child is absent, so this behaviour must not be mixed up with
    // theirs.
    tokens.getAppTokenList().resize(3);
    std::string out;
    ASSERT_TRUE(read<AppTokenListXml>("<T/>", tokens, out));
    EXPECT_TRUE(tokens.getAppTokenList().empty());
    // The tags A and B do not matter, and each item may lack attributes the other one has. The
    // count and the order still follow the text.
    ASSERT_TRUE(read<AppTokenListXml>("<T><AppTokenList><A ChannelID=\"c\"/><B SystemType=\"2\"/></AppTokenList></T>",
                                      tokens, out));
    ASSERT_EQ(tokens.getAppTokenList().size(), 2u);
    EXPECT_EQ(tokens.getAppTokenList()[0].getChannelID(), "c");
    EXPECT_EQ(tokens.getAppTokenList()[1].getSystemType(), 2);
    AlarmPushSwitchParam flag;
    ASSERT_TRUE(read<AlarmPushSwitchParamXml>("<S AlarmPushFlag=\"TRUE\"/>", flag, out));
    EXPECT_TRUE(flag.getAlarmPushFlag());
}

// Covers the fisheye mappers: a writer that also prints to stdout, children that start from
// defaults, children that are kept, and a name buffer with its limit.
TEST(FisheyeTest, LayoutSupportReportsAndNestedDefaults)
{
    FisheyeVideoLayoutSupport support;
    support.setSensorSize(5);
    support.setwidth(1920);
    support.setheight(1080);
    FisheyeVideoLayoutSupportXml mapper;
    // The path, the number after ".cpp" and the double blanks are plain characters of the expected
    // output. They are compared as they stand, so the mapper's message must not be tidied without
    // changing this text.
    const std::string itemLine = ".\\FisheyeVideoLayoutSupportXml.cpp41 nSensorSize = 5 ,nwidth = 1920  nheight = 1080  \n";
    Node one(new DomainXmlNode("S"));
    testing::internal::CaptureStdout();
    // The cast picks the overload that takes a BaseDomain and has to find out what it was given. A
    // single record goes to the item writer here, and the container further down goes to the list
    // writer.
    ASSERT_TRUE(mapper.createDomainXmlNode(static_cast<const BaseDomain &>(support), one));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), itemLine);
    // An empty layout list still writes its child element.
    EXPECT_EQ(print(one), "<S SensorSize=\"5\" width=\"1920\" height=\"1080\">\n\t<FisheyeVideoLayoutList />\n</S>\n");

    DomainVectorContainer<FisheyeVideoLayoutSupport> list;
    list.m_objDomainVector = {support, support};
    Node two(new DomainXmlNode("L"));
    testing::internal::CaptureStdout();
    // The list writer prints its own line with the size first, then the item writer prints its
    // line for each of the two entries.
    ASSERT_TRUE(mapper.createDomainXmlNode(static_cast<const BaseDomain &>(list), two));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              ".\\FisheyeVideoLayoutSupportXml.cpp113 p_objFisheyeVideoLayoutSupportList.size() = 2  \n" + itemLine +
                  itemLine);

    std::string out;
    support.getFisheyeVideoLayoutList().resize(2);
    // Nothing is present, yet the read succeeds: the sizes become 0 and the two layouts are
    // removed. The printed names differ in style from the attribute names ("m_nwidth" for
    // "width"), so they have to be matched literally.
    ASSERT_TRUE(read<FisheyeVideoLayoutSupportXml>("<S/>", support, out));
    EXPECT_EQ(out, "getProperty get SensorSize failed \ngetProperty get m_nwidth failed \n"
                   "getProperty get m_nheight failed \ngetConfigNode NODE_FISHEYE_VIDEO_LAYOUT_LIST failed\n"
                   "parseDomainXmlNode objFisheyeVideoLayoutList failed\n");
    EXPECT_EQ(support.getwidth(), 0);
    EXPECT_TRUE(support.getFisheyeVideoLayoutList().empty());

    // A mount ability read alone keeps its list without the child; as a child it starts fresh.
    FisheyeMountAbility mount;
    mount.setFisheyeMountTypeList({4});
    ASSERT_TRUE(read<FisheyeMountAbilityXml>("<M/>", mount, out));
    EXPECT_EQ(mount.getFisheyeMountTypeList(), (std::vector<int32_t>{4}));
    FisheyeAbility ability;
    ability.getFishMountAbility().setFisheyeMountTypeList({4});
    // The mount child is present but has no list in it. It is read into a fresh record that then
    // replaces the old one, so the 4 disappears, whereas the direct read above kept it.
    ASSERT_TRUE(read<FisheyeAbilityXml>("<A><FishMountAbility/></A>", ability, out));
    EXPECT_TRUE(ability.getFishMountAbility().getFisheyeMountTypeList().empty());
    // The middle item has no attribute and is skipped, so the list becomes {1, 3} with no 0
    // between them.
    ASSERT_TRUE(read<FisheyeMountAbilityXml>("<M><FisheyeMountTypeList><FisheyeMountType FisheyeMountType=\"1\"/>"
                                             "<FisheyeMountType/><FisheyeMountType FisheyeMountType=\"3\"/>"
                                             "</FisheyeMountTypeList></M>",
                                             mount, out));
    EXPECT_EQ(mount.getFisheyeMountTypeList(), (std::vector<int32_t>{1, 3}));

    FisheyeParam param;
    param.getFisheyeDewarpModeParam().setDewarpMode(6);
    // The dewarp child is absent and its value 6 stays, while the mount child is read. Each child
    // is handled separately here.
    ASSERT_TRUE(read<FisheyeParamXml>("<P><FisheyeMountParam FisheyeMountType=\"2\"/></P>", param, out));
    EXPECT_EQ(param.getFisheyeMountParam().getFisheyeMountType(), 2);
    EXPECT_EQ(param.getFisheyeDewarpModeParam().getDewarpMode(), 6);

    FisheyePTZPreset preset;
    preset.setPresetName("old");
    // 34 characters are refused and the old name stays; the next read shows that 33 are taken.
    ASSERT_TRUE(read<FisheyePTZPresetXml>("<P PresetName=\"" + repeat('p', 34) + "\"/>", preset, out));
    EXPECT_STREQ(preset.getPresetName(), "old");
    ASSERT_TRUE(read<FisheyePTZPresetXml>("<P PresetName=\"" + repeat('p', 33) + "\"/>", preset, out));
    EXPECT_EQ(std::string(preset.getPresetName()), repeat('p', 33));
}

// Covers the analysis abilities, where the library id and the enable flag are required but the
// range and region children are optional: a missing child prints a message, takes defaults and
// does not fail the read.
TEST(AnalysisAbilityTest, CapabilityChildrenTakeDefaultsWithTheirMessages)
{
    const struct
    {
        const char *xml;
        const char *printed;
    } cases[] = {
        {"<TripWireAbility enable=\"true\"/>", "TripWireAbilityXml::parseDomainXmlNode get LibId failed \n"},
        {"<TripWireAbility LibId=\"2\"/>", "TripWireAbilityXml::parseDomainXmlNode get Enable failed \n"},
    };
    for (const auto &c : cases) {
        TripWireAbility r;
        std::string out;
        EXPECT_FALSE(read<TripWireAbilityXml>(c.xml, r, out)) << c.xml;
        EXPECT_EQ(out, c.printed);
    }
    CameraTamperAbility tamper;
    std::string out;
    // The read fails for want of LibId, yet the flag holds the value from the text, so it was
    // stored before the failure.
    EXPECT_FALSE(read<CameraTamperAbilityXml>("<C enable=\"true\"/>", tamper, out));
    EXPECT_TRUE(tamper.getenable());

    ObjLeftAbility left;
    left.setMinTimeEnable(true);
    left.setMinTimeUnit("old");
    // The element's own tag is part of the messages, which is why this text uses the real name.
    // The five missing children report in the order in which the mapper looks for them, and the
    // read succeeds.
    ASSERT_TRUE(read<ObjLeftAbilityXml>("<ObjLeftAbility LibId=\"1\" enable=\"false\"/>", left, out));
    EXPECT_EQ(out, "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In ObjLeftAbility Node Failed! \n"
                   "IntelligenceAnalyseAbilityXml Failed! get DetailGet Node In ObjLeftAbility Node failed! can not "
                   "find this node! \n"
                   "IntelligenceAnalyseAbilityXml Failed! get MinTargetSize Node In ObjLeftAbility Node failed! can "
                   "not find this node! \n"
                   "IntelligenceAnalyseAbilityXml Failed! get MaxTargetSize Node In ObjLeftAbility Node failed! can "
                   "not find this node! \n"
                   "IntelligenceAnalyseAbilityXml Failed! get MinTime Node In ObjLeftAbility Node failed! can not "
                   "find this node! \n");
    // The minimum time was set before the read and is reset by the missing child, flag and unit
    // alike.
    EXPECT_FALSE(left.getMinTimeEnable());
    EXPECT_STREQ(left.getMinTimeUnit(), "");

    // A range read from a child with only "enable"; a unit over 10 characters is refused.
    TripWireAbility trip;
    trip.setMinTargetSizeUnit("px");
    // MinTargetSize has just its flag, so min and max each report a default of 0 and the old unit
    // "px" is cleared. In MaxTargetSize the unit of 11 characters is refused, but the numbers
    // beside it are kept. The tag T appears in the messages.
    ASSERT_TRUE(read<TripWireAbilityXml>("<T LibId=\"1\" enable=\"true\"><MinTargetSize enable=\"TRUE\"/>"
                                         "<MaxTargetSize enable=\"true\" min=\"1\" max=\"2\" unit=\"" +
                                             repeat('u', 11) + "\"/><Region/></T>",
                                         trip, out));
    EXPECT_NE(out.find("get Min of MinTargetSize Node In T Node failed! Default 0! \n"
                       "IntelligenceAnalyseAbilityXml Failed! get Max of MinTargetSize Node In T Node failed! "
                       "Default 0! \n"),
              std::string::npos);
    EXPECT_NE(out.find("getRegionParam get Enable of Region Node In T Node Failed! Default false! \n"
                       "IntelligenceAnalyseAbilityXml::getRegionParam get EdgeNum of Region Node In T Node Failed! "
                       "Default 0! \n"),
              std::string::npos);
    EXPECT_TRUE(trip.getMinTargetSizeEnable());
    EXPECT_EQ(trip.getMinTargetSizeMax(), 0);
    EXPECT_STREQ(trip.getMinTargetSizeUnit(), "");
    EXPECT_EQ(trip.getMaxTargetSizeMax(), 2);
    EXPECT_STREQ(trip.getMaxTargetSizeUnit(), "");

    // Without "PixelToRealSize" the flag and its capabilities are cleared, silently.
    AdvancedAbility advanced;
    advanced.setPixelToRealSizeEnable(true);
    advanced.setRealSizeUnit("cm");
    ASSERT_TRUE(read<AdvancedAbilityXml>("<A LibId=\"1\" enable=\"true\"/>", advanced, out));
    // The search covers just the name of this child, so messages about other missing children may
    // still be printed.
    EXPECT_EQ(out.find("PixelToRealSize"), std::string::npos);
    EXPECT_FALSE(advanced.getPixelToRealSizeEnable());
    EXPECT_STREQ(advanced.getRealSizeUnit(), "");

    // One writer for the three object abilities: the same element but for the name.
    ObjMovedAbility moved;
    NoParkingAbility parking;
    moved.setMinTimeMax(5);
    parking.setMinTimeMax(5);
    // Both records get the same maximum time and the same tag X, so the two texts can be compared
    // directly, with one value that is not a default among them.
    std::string movedText = write<ObjMovedAbilityXml>(moved, "X");
    EXPECT_EQ(movedText, write<NoParkingAbilityXml>(parking, "X"));
    PerimeterAbility perimeter;
    perimeter.setSensitivityEnable(true);
    // Switching the sensitivity on writes its range as well, even while the limits are still 0.
    EXPECT_NE(write<PerimeterAbilityXml>(perimeter, "P").find("<Sensitivity enable=\"true\" min=\"0\" max=\"0\" />"),
              std::string::npos);
}

// Covers the library information: Version is required, StreamID falls back to 1, and the libraries
// are LIB elements directly below the root, each with its own defaults.
TEST(AnalysisAbilityTest, LibraryInformationDefaultsAndFlagsPerLibrary)
{
    IntelligenceLibInfo info;
    info.getLibCommonAbilityList().resize(2);
    std::string out;
    // Two entries are in the list beforehand and are removed because the text has no LIB elements.
    // StreamID is absent, and the printed line already shows the fallback value 1.
    ASSERT_TRUE(read<IntelligenceLibInfoXml>("<I Version=\"3\"/>", info, out));
    EXPECT_EQ(out, ".\\IntelligentAbilityXml.cpp372 nStreamID = 1 \n"
                   "IntelligenceAnalyseAbilityXml::parseLibCommonNode get LibCommonAbilityList Failed! Node List "
                   "isn't exist! \n");
    EXPECT_EQ(info.getStreamID(), 1);
    EXPECT_TRUE(info.getLibCommonAbilityList().empty());

    // Version is checked before anything is reported: the line with the stream id, seen in the
    // read above, does not appear here.
    EXPECT_FALSE(read<IntelligenceLibInfoXml>("<I StreamID=\"2\"/>", info, out));
    EXPECT_EQ(out, "IntelligenceLibInfoXml::parseDomainXmlNode get Version failed \n");

    // The second library has no flag: it reads false, not the first one's true.
    ASSERT_TRUE(read<IntelligenceLibInfoXml>("<I Version=\"1\" StreamID=\"2\"><LIB ID=\"1\" enable=\"true\"/>"
                                             "<LIB ID=\"2\"><Resolution/><Common/></LIB></I>",
                                             info, out));
    ASSERT_EQ(info.getLibCommonAbilityList().size(), 2u);
    const LibCommonAbility &second = info.getLibCommonAbilityList()[1];
    EXPECT_TRUE(info.getLibCommonAbilityList()[0].getenable());
    EXPECT_FALSE(second.getenable());
    EXPECT_EQ(second.getvideoWidth(), 320);
    EXPECT_EQ(second.getvideoHeight(), 240);
    // These defaults belong to the second library, whose Resolution and Common children are
    // present but empty. The order of the lines is the order of the reads.
    EXPECT_NE(out.find("LibCommon get Enable Failed! Set Default Value false \n"
                       "LibCommon get VideoWidth Failed! Set Default Value 320 \n"
                       "LibCommon get VideoHeight Failed! Set Default Value 240 \n"
                       "LibCommon get TotalAnalyseRegionNum Failed! Set Default Value 0 \n"
                       "LibCommon get MaxEnableFunsNum Failed! Set Default Value 0 \n"),
              std::string::npos);

    Node node(new DomainXmlNode("I"));
    IntelligenceLibInfoXml mapper;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(mapper.createDomainXmlNode(info, node));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ".\\IntelligentAbilityXml.cpp316 nStreamID = 2 \n");
    // Comparing the position with 0 checks that the output begins with this text and leaves open
    // what follows Resolution. The values come from the read just above.
    EXPECT_EQ(print(node).find("<I Version=\"1\" StreamID=\"2\">\n\t<LIB ID=\"1\" enable=\"true\">\n\t\t<Resolution"),
              0u);
}

TEST(AnalysisRegionTest, LineRegionsDirectionsSegmentsAndPolygons)
{
    // The start tag is left open on purpose: each case goes on with more attributes or closes it
    // with ">". The attributes given here are complete, so the cases differ just in directions and
    // lines.
    const char *head = "<M TargetTypeConstrain=\"true\" TargetType=\"1\" TargetSizeConstrain=\"true\" MinTargetSize=\"1\" "
                       "MaxTargetSize=\"2\" TimeInterval=\"3\"";
    // Continues a tag opened by the case, such as "<LineCross2", and closes it. The end Y of 4 is
    // the value the table looks for.
    const char *line = " LineCrossStartX=\"1\" LineCrossStartY=\"2\" LineCrossEndX=\"3\" LineCrossEndY=\"4\"/>";
    // Directions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2; the text "x" gives 0, and
    // an absent direction keeps its old value. LineCross2 counts only together with LineCross1:
    // alone it is ignored and the end Y stays 9, with both present it becomes 4.
    const struct
    {
        std::string rest;
        int first, second; // the directions after the read (they held 7 and 8)
        float secondEndY;  // LineCross2's end Y after the read (it held 9)
    } cases[] = {
        {" TriggerDirection1=\"2.9\" TriggerDirection2=\"-2.9\">", 2, -2, 9},
        {" TriggerDirection1=\"x\">", 0, 8, 9},
        {"><LineCross2" + std::string(line), 7, 8, 9},
        {"><LineCross1" + std::string(line) + "<LineCross2" + line, 7, 8, 4},
    };
    for (const auto &c : cases) {
        MultiTripWireRegionParam r;
        r.setTriggerDirection1(7);
        r.setTriggerDirection2(8);
        r.getLineCross2().setLineCrossEndY(9);
        std::string out;
        ASSERT_TRUE(read<MultiTripWireRegionParamXml>(head + c.rest + "</M>", r, out)) << c.rest;
        EXPECT_EQ(out, "");
        EXPECT_EQ(r.getTriggerDirection1(), c.first) << c.rest;
        EXPECT_EQ(r.getTriggerDirection2(), c.second) << c.rest;
        EXPECT_FLOAT_EQ(r.getLineCross2().getLineCrossEndY(), c.secondEndY) << c.rest;
    }

    PixelToRealSize size;
    std::string out;
    // The read fails without printing anything, but the layout type has already been stored.
    EXPECT_FALSE(read<PixelToRealSizeXml>("<P RealSize=\"5\" SegmentLayType=\"2\"/>", size, out));
    EXPECT_EQ(out, "");
    EXPECT_EQ(size.getSegmentLayType(), 2);

    TripWireRegionParam wire;
    // The constraint and the type come first and are stored; the missing size constraint then
    // stops the read.
    EXPECT_FALSE(read<TripWireRegionParamXml>("<T TargetTypeConstrain=\"true\" TargetType=\"4\"><TripWireLine/></T>",
                                              wire, out));
    EXPECT_EQ(out, "TripWireRegionParamXml::parseDomainXmlNode get TargetSizeConstrain failed \n");
    EXPECT_EQ(wire.getTargetType(), 4);

    // A polygon without points is refused, so a region keeps its polygon; points are appended.
    PolygonArea polygon;
    polygon.addPoint(1, 1);
    // The refused read leaves the point (1, 1) in place. The next read adds two points after it,
    // which makes three. A missing Yval and the unreadable "x" both give 0, and the tag of a point
    // does not matter.
    EXPECT_FALSE(read<PolygonAreaXml>("<Region/>", polygon, out));
    ASSERT_TRUE(read<PolygonAreaXml>("<Region><P Xval=\"2\"/><ZQPoint Xval=\"3\" Yval=\"x\"/></Region>", polygon, out));
    ASSERT_EQ(polygon.getPointList().size(), 3u);
    EXPECT_EQ(polygon.getPointList()[1], ZQPoint(2, 0));
    EXPECT_EQ(polygon.getPointList()[2], ZQPoint(3, 0));
    ObjMovedRegionParam moved;
    moved.getRegion().addPoint(5, 5);
    // The empty Region is refused by the polygon reader, but the rule does not pass that failure
    // on: it succeeds with its old single point.
    ASSERT_TRUE(read<ObjMovedRegionParamXml>("<O MinTargetSize=\"1\" MaxTargetSize=\"2\" MinTime=\"3\"><Region/></O>",
                                             moved, out));
    EXPECT_EQ(moved.getRegion().getPointList().size(), 1u);
    LoiterRegionParam loiter;
    // The attribute has to be called IsAnalysisPath. The similar AnalysisPath in this text does
    // not count as it, so the read fails.
    EXPECT_FALSE(read<LoiterRegionParamXml>("<L TargetTypeConstrain=\"true\" TargetType=\"1\" TargetSizeConstrain=\"true\" "
                                            "MinTargetSize=\"1\" MaxTargetSize=\"2\" MinTime=\"3\" AnalysisPath=\"true\"/>",
                                            loiter, out));
    EXPECT_EQ(out, "LoiterRegionParamXml::parseDomainXmlNode get IsAnalysisPath failed \n");

    // The people count item: 64-bit times as their low 32 bits, sign-extended on read.
    HCNTItem item;
    // 4294967301 is 2^32 + 5, so the low 32 bits are 5. The next value, 2^31, has just the top one
    // of those bits set and therefore prints as the smallest int.
    item.setTime(4294967301LL);
    EXPECT_NE(write<HCNTItemXml>(item, "I").find("Time=\"5\""), std::string::npos);
    item.setTime(2147483648LL);
    EXPECT_NE(write<HCNTItemXml>(item, "I").find("Time=\"-2147483648\""), std::string::npos);
    // The negative text is widened to 64 bits with its sign, so it does not turn back into
    // 2147483648. The device id of 40 characters is refused without failing the read, which leaves
    // it empty.
    ASSERT_TRUE(read<HCNTItemXml>("<I Time=\"-2147483648\" NumIn=\"1\" NumOut=\"2\" DeviceId=\"" + repeat('d', 40) +
                                      "\" DeviceIp=\"ip\" CameraId=\"3\"/>",
                                  item, out));
    EXPECT_EQ(item.getTime(), -2147483648LL);
    EXPECT_STREQ(item.getDeviceId(), "");
}

TEST(AnalysisRuleTest, CalibrationAdvancedAndWebAbilityChildren)
{
    CLBRParam calibration;
    calibration.setArea(12.5);
    EXPECT_NE(write<CLBRParamXml>(calibration, "C").find("Area=\"12.500000\""), std::string::npos);
    std::string out;
    calibration.setPos(ZQPoint(9, 9));
    // Pos is required: without it the read fails and the old point stays. With a Pos that has just
    // Xval, as in the next read, the whole point is replaced by (2, 0) and the old Y of 9 is not
    // kept.
    EXPECT_FALSE(read<CLBRParamXml>("<C Area=\"1\" Ratio=\"1\" Width=\"1\" Height=\"1\"/>", calibration, out));
    EXPECT_EQ(calibration.getPos(), ZQPoint(9, 9));
    ASSERT_TRUE(read<CLBRParamXml>("<C Area=\"1\" Ratio=\"1\" Width=\"1\" Height=\"1\"><Pos Xval=\"2\"/></C>",
                                   calibration, out));
    EXPECT_EQ(calibration.getPos(), ZQPoint(2, 0));
    // Ratio is reported although Pos is incomplete too, so the attributes are checked before the
    // child.
    EXPECT_FALSE(read<CLBRParamXml>("<C Area=\"1\"><Pos/></C>", calibration, out));
    EXPECT_EQ(out, "CLBRParamXml::parseDomainXmlNode get Ratio failed \n");

    // The attribute is spelled "Hight" in this format. The last case below uses "Height" and fails
    // because of it.
    const char *attrs = "Scene=\"1\" Hight=\"2\" Angle=\"3\" FOV=\"4\" CameraShake=\"5\" HighNoise=\"6\" "
                        "LowContrast=\"7\" PeriodMotion=\"8\" PeriodMotionTime=\"9\"";
    // An absent list is allowed and keeps the old entry, and an empty one clears it. The item in
    // the third case is refused, as in the PixelToRealSize read of the region test, and this fails
    // the rule and keeps the old entry.
    const struct
    {
        std::string xml;
        bool result;
        std::size_t sizes; // the list held one
    } cases[] = {
        {std::string("<A ") + attrs + "/>", true, 1},
        {std::string("<A ") + attrs + "><PixelToRealSizeList/></A>", true, 0},
        {std::string("<A ") + attrs + "><PixelToRealSizeList><P RealSize=\"1\" SegmentLayType=\"1\"/></PixelToRealSizeList></A>",
         false, 1},
        {"<A Scene=\"1\" Height=\"2\"/>", false, 1},
    };
    for (const auto &c : cases) {
        AdvancedParam r;
        r.getPixelToRealSizeList().resize(1);
        EXPECT_EQ(read<AdvancedParamXml>(c.xml, r, out), c.result) << c.xml;
        EXPECT_EQ(r.getPixelToRealSizeList().size(), c.sizes) << c.xml;
        EXPECT_EQ(r.getScene(), 1);
    }
    // This looks at the output of the last loop pass, so the case with "Height" has to stay at the
    // end of the table.
    EXPECT_EQ(out, "AdvancedParamXml::parseDomainXmlNode get Hight failed \n");

    WebAbility web;
    web.setMaxLoginNum(5);
    web.getLayoutAbility().getLayoutModelList().resize(2);
    // Values and children differ here: the missing login limit is set to 0, while the missing
    // layout child leaves its two models alone.
    ASSERT_TRUE(read<WebAbilityXml>("<W MaxPlaybackChannelNum=\"4\"/>", web, out));
    EXPECT_EQ(web.getMaxLoginNum(), 0);
    EXPECT_EQ(web.getLayoutAbility().getLayoutModelList().size(), 2u);
}

// Checks what an element with no content does to a filled record. Simple values and lists are
// reset with a line, while a single child such as the POE ability is left alone without one.
TEST(RecorderAbilityTest, AnEmptyAbilityElementPrintsNineteenLinesAndKeepsItsSingleChildren)
{
    NVRDeviceAbility ability;
    ability.getMonitorTypeAbility().resize(2);
    ability.getPOEAbility().setPOENumber(8);
    ability.setPlaybackSpeed("1,2");
    std::string out;
    ASSERT_TRUE(read<NVRDeviceAbilityXml>("<A/>", ability, out));
    std::string expected;
    // The nine names give one line each. The text added below has ten more: two for each of the
    // three lists and one for each of four attributes, 19 in all.
    for (const char *a : {"MaxChannelNumber", "DiskNumber", "MaxDispatchNumber", "MaxDecodeAbility", "MaxBitRate",
                          "MaxPlaybackChannelNumber", "AlarmInDeviceNumber", "AlarmOutputDeviceNumber", "InterPhoneFlag"})
        expected += std::string("getProperty get ") + a + " failed \n";
    expected += "getConfigNode NODE_MONITOR_ABILITY_LIST failed\nparseDomainXmlNode objMonitorAbilityList failed\n"
                "getConfigNode NODE_FILE_SYSTEM_ABILITY_LIST failed\nparseDomainXmlNode objFileSystemAbilityList failed\n"
                "getProperty get PlaybackSpeed failed \ngetProperty get RS232Number failed \n"
                "getProperty get RS485Number failed \ngetProperty get DoubleVoFlag failed \n"
                "getConfigNode NODE_MONITOR_TYPE_ABILITY failed\nparseDomainXmlNode objMonitorTypeAbilityList failed\n";
    EXPECT_EQ(out, expected);
    // Counting the newlines guards the total separately, since the expected text is long and a
    // mistake in it is easy to miss.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 19);
    EXPECT_TRUE(ability.getMonitorTypeAbility().empty());
    EXPECT_EQ(ability.getPlaybackSpeed(), "");
    EXPECT_EQ(ability.getPOEAbility().getPOENumber(), 8);

    // A monitor type without "MonitorID" ends the list; the items before it stay.
    ASSERT_TRUE(read<NVRDeviceAbilityXml>("<A><MonitorTypeAbility><MonitorTypeAbility MonitorID=\"1\" MonitorName=\"a\"/>"
                                          "<X MonitorName=\"b\"/></MonitorTypeAbility></A>",
                                          ability, out));
    EXPECT_NE(out.find("MonitorTypeAbilityXml::parseDomainXmlNode get MonitorID failed \n"
                       "parseDomainXmlNode objMonitorTypeAbilityList failed\n"),
              std::string::npos);
    EXPECT_EQ(ability.getMonitorTypeAbility().size(), 1u);
}

// Takes the text of a new record as the reference, reads it back, and then removes one piece at a
// time to find out which parts the reader requires.
TEST(FaceDetectTest, ANewRecordReadsBackAndRequiredValuesStopTheRead)
{
    FaceDetectParam fresh;
    const std::string text = write<FaceDetectParamXml>(fresh, "FaceDetectParam");
    // Position 0 means that the output begins with this text. The spelling "ConsumePictrueMode"
    // belongs to the format and has to stay as it is.
    EXPECT_EQ(text.find("<FaceDetectParam Offset=\"0\" YawDegree=\"30\" TiltDegree=\"30\" SnapPictureMode=\"0\" "
                        "SnapPictureNum=\"1\" ConsumePictrueMode=\"3\" Scales=\"0\" Enable=\"false\" "
                        "ShowObjectEnable=\"true\""),
              0u);
    EXPECT_NE(text.find("<ScheduleTimeParam>"), std::string::npos);
    EXPECT_NE(text.find("<Region />"), std::string::npos);
    FaceDetectParam back;
    std::string out;
    ASSERT_TRUE(read<FaceDetectParamXml>(text, back, out));
    // Writing the record again and comparing the texts covers the fields that are written, without
    // a check for each one.
    EXPECT_EQ(write<FaceDetectParamXml>(back, "FaceDetectParam"), text);

    // Scales and the schedule child are required, the first with a line and the second without.
    // YawDegree and Region may be missing. The pieces must match the written text exactly, with
    // tabs and newlines.
    const struct
    {
        std::string drop; // an attribute or child removed from the written element
        bool result;
        const char *printed;
    } cases[] = {
        {" YawDegree=\"30\"", true, ""},
        {" Scales=\"0\"", false, "FaceDetectParamXml::parseDomainXmlNode get Scales failed \n"},
        {"\t<ScheduleTimeParam>\n\t\t<ScheduleTimeList />\n\t</ScheduleTimeParam>\n", false, ""},
        {"\t<Region />\n", true, ""},
    };
    for (const auto &c : cases) {
        std::string changed = text;
        // If the piece is not found, erase gets npos as its position and throws std::out_of_range,
        // so a change in the written layout shows up at once.
        changed.erase(changed.find(c.drop), c.drop.size());
        FaceDetectParam r;
        EXPECT_EQ(read<FaceDetectParamXml>(changed, r, out), c.result) << c.drop;
        EXPECT_EQ(out, c.printed) << c.drop;
        if (c.drop == " YawDegree=\"30\"") {
            // The missing angle is set to 0 and does not keep the 30 a new record starts with.
            EXPECT_EQ(r.getYawDegree(), 0);
        }
    }
}

TEST(AnalysisRuleTest, EventPartsAndRegionListsFollowTheirRules)
{
    TripWireParam rule;
    const std::string text = write<TripWireParamXml>(rule, "TripWireParam");
    const std::string interval = " AlarmInterval=\"0\"";
    // The attribute is cut out of a complete written rule, so it is the one thing missing from the
    // text.
    std::string changed = text;
    changed.erase(changed.find(interval), interval.size());
    std::string out;
    // The event part's failure is its own: the rule still reads.
    ASSERT_TRUE(read<TripWireParamXml>(changed, rule, out));
    EXPECT_EQ(out, "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n");
    // Without the region list the rule fails silently.
    TripWireParam withRegions;
    withRegions.getTripWireRegionParamList().resize(2);
    // The printed line comes from the event part, which has no attributes. The rule's own failure,
    // the missing region list, adds none. The flag is stored before that, and the two old regions
    // stay.
    EXPECT_FALSE(read<TripWireParamXml>("<T IsGetDetail=\"true\"><IntelligentEvent/></T>", withRegions, out));
    EXPECT_EQ(out, "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n");
    EXPECT_TRUE(withRegions.getIsGetDetail());
    EXPECT_EQ(withRegions.getTripWireRegionParamList().size(), 2u);

    IntelligentEvent event;
    event.getAlarmOutActionList().resize(1);
    Node node = parse("<E AlarmInterval=\"5\"><ScheduleTimeParam/><AlarmLinkageParamList/><PTZActionParamList/>"
                      "<AlarmOutActionList/></E>");
    IntelligentEventXml mapper;
    // The read returns false, yet the empty action list has already replaced the old entry, so
    // nothing is rolled back. Calling through the base class gives the same result.
    EXPECT_FALSE(mapper.parseDomainXmlNode(node, event));
    EXPECT_TRUE(event.getAlarmOutActionList().empty());
    EXPECT_FALSE(mapper.parseDomainXmlNode(node, static_cast<BaseDomain &>(event)));
}

TEST(RecorderEventTest, AlarmEventsPrintTheirListLinesAndThermalLinkagesRequireTheirLists)
{
    NVRIntelligenceAlarmEvent event;
    event.getNVRIntelligenceAlarm().setSourceID(7);
    event.getSMTPActionParamList().resize(1);
    std::string out;
    // Each of the five lists prints two lines and is emptied, and the read succeeds. The missing
    // alarm child prints nothing and keeps its source id 7.
    ASSERT_TRUE(read<NVRIntelligenceAlarmEventXml>("<E/>", event, out));
    EXPECT_EQ(out, "getConfigNode NODE_ALARM_LINKAGE_PARAM_LIST failed\nparseDomainXmlNode objAlarmLinkageParamList failed\n"
                   "getConfigNode NODE_PTZ_ACTION_PARAM_LIST failed\nparseDomainXmlNode objPTZActionParamList failed\n"
                   "getConfigNode NODE_ALARM_OUT_ACTION_LIST failed\nparseDomainXmlNode objAlarmOutActionList failed\n"
                   "getConfigNode NODE_RECORD_ACTION_PARAM_LIST failed\nparseDomainXmlNode objRecordActionParamList failed\n"
                   "getConfigNode NODE_SMTP_ACTION_PARAM_LIST failed\nparseDomainXmlNode objSMTPActionParamList failed\n");
    EXPECT_TRUE(event.getSMTPActionParamList().empty());
    EXPECT_EQ(event.getNVRIntelligenceAlarm().getSourceID(), 7);

    NVRThermalAlarmLinkage linkage;
    const std::string text = write<NVRThermalAlarmLinkageXml>(linkage, "L");
    const std::string ptz = "\t<PTZActionParamList />\n";
    std::string changed = text;
    // 13 is the length of SourceName="" in the written text. Giving the source a name shows how
    // far the read got before the removed PTZ list stopped it.
    changed.replace(changed.find("SourceName=\"\""), 13, "SourceName=\"hot\"");
    changed.erase(changed.find(ptz), ptz.size());
    NVRThermalAlarmLinkage back;
    EXPECT_FALSE(read<NVRThermalAlarmLinkageXml>(changed, back, out));
    EXPECT_EQ(out, "");
    EXPECT_EQ(back.getSourceName(), "hot");

    TemperatureAlarmDeployment deployment;
    deployment.getRecordActionParamList().resize(2);
    // Unlike the alarm event above, this mapper keeps a list whose element is absent. The items X
    // and Y have no attributes but still count as two entries.
    ASSERT_TRUE(read<TemperatureAlarmDeploymentXml>("<D><AlarmOutActionList><X/><Y/></AlarmOutActionList></D>",
                                                   deployment, out));
    EXPECT_EQ(deployment.getRecordActionParamList().size(), 2u);
    EXPECT_EQ(deployment.getAlarmOutActionList().size(), 2u);
}

// Covers the monitor lists, where a missing list, an empty list and a bad item have three
// different results, and the lines of the upgrade device mapper.
TEST(RecorderStorageTest, OutputMonitorListsAndUpgradeDeviceLines)
{
    const char *resolutions = "<MajorResolution VideoHeight=\"1\" VideoWidth=\"2\" ResolutionName=\"a\"/>"
                              "<MinorResolution VideoHeight=\"1\" VideoWidth=\"2\" ResolutionName=\"b\"/>";
    // Items with another tag, such as X, are skipped, so the first case gives {4}. A MajorMonitor
    // without its attribute fails the read, and so does a missing list. An empty list succeeds but
    // keeps the old {9}; it does not clear it.
    const struct
    {
        std::string xml;
        bool result;
        std::vector<int32_t> major;
    } cases[] = {
        {std::string("<H MinorMonitorFlag=\"1\">") + resolutions +
             "<MajorMonitorList><MajorMonitor MajorMonitor=\"4\"/><X/></MajorMonitorList><MinorMonitorList/></H>",
         true, {4}},
        {std::string("<H MinorMonitorFlag=\"true\">") + resolutions +
             "<MajorMonitorList><MajorMonitor/></MajorMonitorList><MinorMonitorList/></H>",
         false, {9}},
        {std::string("<H MinorMonitorFlag=\"true\">") + resolutions + "<MinorMonitorList/></H>", false, {9}},
        {std::string("<H MinorMonitorFlag=\"true\">") + resolutions + "<MajorMonitorList/><MinorMonitorList/></H>", true,
         {9}},
    };
    for (const auto &c : cases) {
        HeterlogousOutputParam r;
        r.setMajorMonitorList({9});
        std::string out;
        EXPECT_EQ(read<HeterlogousOutputParamXml>(c.xml, r, out), c.result) << c.xml;
        EXPECT_EQ(r.getMajorMonitorList(), c.major) << c.xml;
    }

    DebugPrintState &state = debugPrintState();
    const DebugPrintState saved = state;
    // The lines of this mapper are expected at level 3, as with the upgrade mapper tested earlier.
    state.level = 3;
    UpdateSoftwareDeviceInfo device;
    device.getPartionalDeviceList().resize(2);
    std::string out;
    ASSERT_TRUE(read<UpdateSoftwareDeviceInfoXml>("<U UpdateSoftwareDeviceName=\"a\" UpdateSoftwareDeviceType=\"1\" "
                                                  "UpdateSoftwareDeviceDiskID=\"2\" UpdateSoftwareTotalSpace=\"3\"/>",
                                                  device, out));
    // The shared level is put back right after the read, before the results are compared.
    state = saved;
    EXPECT_EQ(out, "getProperty get UpdateSoftwareUsedSpace failed \n"
                   "getConfigNode NODE_PARTIONAL_DEVICE_LIST failed\nparseDomainXmlNode objPartionalDeviceList failed\n");
    // The device list is emptied when its element is missing, although the read succeeds, unlike
    // the monitor lists above.
    EXPECT_TRUE(device.getPartionalDeviceList().empty());
}
