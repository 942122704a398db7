// The rules of the alarm mappers that the generic catalogue suite does not reach: the PIR
// event's lines and source reset, the events' child order and list rules, the required channel,
// and the Base64 cell data of a detection area.

#include "base/DebugPrint.h"

#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmEventXml.h"
#include "xml/AlarmIOEventXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/AlarmQueryXml.h"
#include "xml/AlarmSourceKindsXml.h"
#include "xml/DetectionAreaXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/EtAlarmXml.h"
#include "xml/FTPParamXml.h"
#include "xml/IOAlarmEventXml.h"
#include "xml/NetworkServiceXml.h"
#include "xml/PIRAlarmEventXml.h"
#include "xml/PartionalDeviceXml.h"
#include "xml/ZQAttributeListXml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
using Node = SafePointer<DomainXmlNode>;

Node parse(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

std::string print(const Node &node)
{
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

template <class M, class R> std::string write(const R &record, const char *name)
{
    M mapper;
    Node node(new DomainXmlNode(name));
    EXPECT_TRUE(mapper.createDomainXmlNode(record, node));
    return print(node);
}

// Sets the debugPrint threshold for one scope.
struct DebugLevel
{
    explicit DebugLevel(int level) : saved(debugPrintState().level) { debugPrintState().level = level; }
    ~DebugLevel() { debugPrintState().level = saved; }
    int saved;
};

const char *const kPIREmptyLines = "getConfigNode NODE_PIR_ALARM_SOURCE_PARAM failed\n"
                                   "getConfigNode NODE_PIR_ALARM_SOURCE_PARAM failed\n"
                                   "getConfigNode NODE_ALARM_OUT_ACTION_LIST failed\n"
                                   "parseDomainXmlNode objAlarmOutActionList failed\n"
                                   "getConfigNode NODE_RECORD_ACTION_PARAM_LIST failed\n"
                                   "parseDomainXmlNode objAlarmRecordActionList failed\n"
                                   "getConfigNode NODE_ALARM_PTZ_ACTION_LIST failed\n"
                                   "parseDomainXmlNode objAlarmPTZActionList failed\n"
                                   "getConfigNode NODE_ALARM_LINKAGE_PARAM_LIST failed\n"
                                   "parseDomainXmlNode objAlarmLinkageParamList failed\n";

PIRAlarmEvent filledPIREvent()
{
    PIRAlarmEvent event;
    event.getPIRAlarmSourceParam().setSourceType(7);
    event.getPIRAlarmSourceParam().setSourceName("hall");
    event.getAlarmOutActionList().resize(2);
    event.getRecordActionParamList().resize(1);
    event.getPTZActionParamList().resize(1);
    event.getAlarmLinkageParamList().resize(3);
    return event;
}
} // namespace

TEST(PIRAlarmEventRuleTest, LinesGoThroughDebugPrintAtLevelOneOnly)
{
    struct Case
    {
        int level;
        const char *element;
        const char *lines;
    } cases[] = {
        {1, "<PIRAlarmEvent />", kPIREmptyLines},
        {0, "<PIRAlarmEvent />", ""},
        // A present source and lists: no line; a source the reader refuses is not possible
        // (it reads silently), so only missing children report.
        {1,
         "<PIRAlarmEvent><PIRAlarmSourceParam /><AlarmOutActionList /><RecordActionParamList />"
         "<PTZActionParamList /><AlarmLinkageParamList /></PIRAlarmEvent>",
         ""},
        {1,
         "<PIRAlarmEvent><PIRAlarmSourceParam /><AlarmOutActionList /><RecordActionParamList />"
         "<PTZActionParamList /></PIRAlarmEvent>",
         "getConfigNode NODE_ALARM_LINKAGE_PARAM_LIST failed\nparseDomainXmlNode objAlarmLinkageParamList "
         "failed\n"},
    };
    for (const Case &c : cases) {
        DebugLevel level(c.level);
        PIRAlarmEvent event = filledPIREvent();
        Node node = parse(c.element);
        PIRAlarmEventXml mapper;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(mapper.parseDomainXmlNode(node, event));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.lines) << c.level << " " << c.element;
    }
    // Writing lists that write well logs nothing at either level.
    DebugLevel level(1);
    testing::internal::CaptureStdout();
    write<PIRAlarmEventXml>(filledPIREvent(), "PIRAlarmEvent");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(PIRAlarmEventRuleTest, AMissingSourceResetsItAndListsEmpty)
{
    struct Case
    {
        const char *element;
        int sourceType;    // read back
        const char *name;  // read back
        std::size_t lists; // items in each list after the read
    } cases[] = {
        // No source: the record's source becomes a new one (SourceType 22), lists emptied.
        {"<PIRAlarmEvent />", 22, "", 0},
        // A source without SourceType reads it as 0, not 22.
        {"<PIRAlarmEvent><PIRAlarmSourceParam SourceName=\"door\" /></PIRAlarmEvent>", 0, "door", 0},
        {"<PIRAlarmEvent><PIRAlarmSourceParam SourceType=\"9\" /><AlarmOutActionList><A "
         "/></AlarmOutActionList>"
         "<RecordActionParamList><B /></RecordActionParamList><PTZActionParamList><C /></PTZActionParamList>"
         "<AlarmLinkageParamList><D /></AlarmLinkageParamList></PIRAlarmEvent>",
         9, "", 1},
    };
    for (const Case &c : cases) {
        PIRAlarmEvent event = filledPIREvent();
        Node node = parse(c.element);
        PIRAlarmEventXml mapper;
        ASSERT_TRUE(mapper.parseDomainXmlNode(node, event));
        EXPECT_EQ(event.getPIRAlarmSourceParam().getSourceType(), c.sourceType) << c.element;
        EXPECT_EQ(event.getPIRAlarmSourceParam().getSourceName(), c.name) << c.element;
        EXPECT_EQ(event.getAlarmOutActionList().size(), c.lists);
        EXPECT_EQ(event.getRecordActionParamList().size(), c.lists);
        EXPECT_EQ(event.getPTZActionParamList().size(), c.lists);
        EXPECT_EQ(event.getAlarmLinkageParamList().size(), c.lists);
    }
}

TEST(AlarmEventRuleTest, ChildrenStandInEachEventsOwnOrder)
{
    auto childNames = [](const std::string &printed) {
        std::string names;
        std::size_t at = 0;
        while ((at = printed.find("\n\t<", at)) != std::string::npos) {
            at += 3;
            if (printed[at] != '/')
                names += printed.substr(at, printed.find_first_of(" />", at) - at) + " ";
        }
        return names;
    };
    EXPECT_EQ(childNames(write<NetworkAlarmEventXml>(NetworkAlarmEvent(), "NetworkAlarmEvent")),
              "NetworkAlarmSourceParam AlarmLinkageParamList PTZActionParamList ");
    EXPECT_EQ(childNames(write<MotionDetectEventXml>(MotionDetectEvent(), "MotionDetectEvent")),
              "MotionDetectSourceParam AlarmLinkageParamList PTZActionParamList AlarmOutActionList "
              "RecordActionParamList ");
    EXPECT_EQ(childNames(write<IOAlarmEventXml>(IOAlarmEvent(), "IOAlarmEvent")),
              "IOAlarmInSourceParam AlarmLinkageParamList PTZActionParamList AlarmOutActionList "
              "RecordActionParamList ");
    EXPECT_EQ(childNames(write<DiskAlarmEventXml>(DiskAlarmEvent(), "DiskAlarmEvent")),
              "DiskAlarmSourceParam AlarmLinkageParamList AlarmOutActionList PTZActionParamList ");
    // The source's own attributes follow the alarm source part, with the spelling devices use.
    DiskAlarmSourceParam disk;
    disk.setDiskErrorlAlarmEnableFlag(true);
    const std::string printed = write<DiskAlarmSourceParamXml>(disk, "DiskAlarmSourceParam");
    EXPECT_NE(printed.find("AlarmInterval=\"0\" DiskFullAlarmEnableFlag=\"false\" AlarmThreshold=\"0\" "
                           "DiskErrorlAlarmEnableFlag=\"true\" NoDiskAlarmEnableFlag=\"false\">"),
              std::string::npos)
        << printed;
}

TEST(AlarmEventRuleTest, AMissingSourceIsKeptAndAMissingListEmptied)
{
    MotionDetectEvent event;
    event.getMotionDetectSourceParam().setSourceName("yard");
    event.getMotionDetectSourceParam().getMotionDetectionParam().setSensitivity(4);
    event.getPTZActionParamList().resize(2);
    event.getRecordActionParamList().resize(1);
    Node node = parse("<MotionDetectEvent><RecordActionParamList><X /><Y /></RecordActionParamList>"
                      "</MotionDetectEvent>");
    MotionDetectEventXml mapper;
    ASSERT_TRUE(mapper.parseDomainXmlNode(node, event));
    EXPECT_EQ(event.getMotionDetectSourceParam().getSourceName(), "yard");
    EXPECT_TRUE(event.getPTZActionParamList().empty());
    EXPECT_EQ(event.getRecordActionParamList().size(), 2u);

    // A source child without its motion parameter replaces the source by a fresh one.
    node = parse("<MotionDetectEvent><MotionDetectSourceParam SourceName=\"gate\" /></MotionDetectEvent>");
    ASSERT_TRUE(mapper.parseDomainXmlNode(node, event));
    EXPECT_EQ(event.getMotionDetectSourceParam().getSourceName(), "gate");
    EXPECT_EQ(event.getMotionDetectSourceParam().getMotionDetectionParam().getSensitivity(), 0);
}

TEST(AlarmEventRuleTest, ChannelIdIsRequiredWithoutAMessage)
{
    struct Case
    {
        const char *element;
        bool read;
        int channel;
        std::size_t events;
    } cases[] = {
        {"<ChannelIOAlarmEvent><IOAlarmEventList><E /></IOAlarmEventList></ChannelIOAlarmEvent>", false, 5,
         2},
        {"<ChannelIOAlarmEvent ChannelID=\"3\" />", true, 3, 0},
        {"<ChannelIOAlarmEvent ChannelID=\"4\"><IOAlarmEventList><E "
         "/></IOAlarmEventList></ChannelIOAlarmEvent>",
         true, 4, 1},
    };
    for (const Case &c : cases) {
        ChannelIOAlarmEvent record;
        record.setChannelID(5);
        record.getIOAlarmEventList().resize(2);
        Node node = parse(c.element);
        ChannelIOAlarmEventXml mapper;
        testing::internal::CaptureStdout();
        EXPECT_EQ(mapper.parseDomainXmlNode(node, record), c.read) << c.element;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(record.getChannelID(), c.channel);
        EXPECT_EQ(record.getIOAlarmEventList().size(), c.events);
    }
}

namespace {
// Reads an element's cell data into a record that held {9, 9}; answers the read and the cells.
bool readCells(const std::string &element, std::string &cells, int &width)
{
    DetectionAreaV2 area;
    area.setWidthCellNumber(16);
    const uint8_t before[] = {9, 9};
    area.setData(before, 2);
    Node node = parse(element);
    DetectionAreaV2Xml mapper;
    const bool read = mapper.parseDomainXmlNode(node, area);
    cells.assign(reinterpret_cast<const char *>(area.getData()),
                 static_cast<std::size_t>(area.getDataLength()));
    width = area.getWidthCellNumber();
    return read;
}

std::string dataElement(int length, const std::string &text)
{
    return "<DetectionAreaV2 WidthCellNumber=\"4\" DataLength=\"" + std::to_string(length) + "\" Data=\"" +
           text + "\" />";
}
} // namespace

TEST(DetectionAreaRuleTest, CellDataIsBase64WithinTheAnnouncedLength)
{
    const std::string quads1026(1368, 'A'); // 342 quads, estimated and decoded at 1026 bytes
    struct Case
    {
        std::string element;
        bool read;
        std::string cells; // after the read
    } cases[] = {
        {dataElement(1, "AQ=="), true, std::string("\x01", 1)},
        {dataElement(2, "AQI="), true, "\x01\x02"},
        {dataElement(3, "AQID"), true, "\x01\x02\x03"},
        {dataElement(3, "AQ\r\nID"), true, "\x01\x02\x03"},
        {dataElement(3, "AQ\nID"), true, "\x01\x02\x03"},
        // Decoded count, not the announced length.
        {dataElement(100, "AQID"), true, "\x01\x02\x03"},
        // No length: the cells are emptied whatever the text; no text: kept.
        {dataElement(0, "AQID"), true, ""},
        {"<DetectionAreaV2 WidthCellNumber=\"4\" Data=\"AQID\" />", true, ""},
        {dataElement(3, ""), true, "\x09\x09"},
        // Refused: a blank, a third pad, data after a pad, a foreign character, a negative length.
        {dataElement(3, "AQ ID"), false, "\x09\x09"},
        {dataElement(3, "AQ==="), false, "\x09\x09"},
        {dataElement(3, "AQ=D"), false, "\x09\x09"},
        {dataElement(3, "AQ*D"), false, "\x09\x09"},
        {dataElement(-1, "AQID"), false, "\x09\x09"},
        // The size limit: an estimate of exactly "DataLength" + 1024 bytes passes, one more fails.
        {dataElement(2, quads1026), true, std::string(1026, '\0')},
        {dataElement(1, quads1026), false, "\x09\x09"},
    };
    for (const Case &c : cases) {
        std::string cells;
        int width = 0;
        EXPECT_EQ(readCells(c.element, cells, width), c.read) << c.element.substr(0, 80);
        EXPECT_EQ(cells, c.cells) << c.element.substr(0, 80);
        EXPECT_EQ(width, 4);
    }
    // A missing "WidthCellNumber" keeps the record's value.
    std::string cells;
    int width = 0;
    ASSERT_TRUE(readCells("<DetectionAreaV2 />", cells, width));
    EXPECT_EQ(width, 16);
    // No cell data: no "Data" attribute.
    EXPECT_EQ(write<DetectionAreaV2Xml>(DetectionAreaV2(), "D"),
              "<D WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n");
}

namespace {
std::string runTool(const std::string &command)
{
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}
} // namespace

TEST(DetectionAreaRuleTest, CellDataAgreesWithTheBase64Tool)
{
    std::mt19937 random(25);
    char path[] = "/tmp/cellsXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    for (int round = 0; round < 12; ++round) {
        const std::size_t length = round == 0 ? 0 : random() % 301;
        std::string bytes(length, '\0');
        for (char &b : bytes)
            b = static_cast<char>(random());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        const std::string tool = runTool(std::string("base64 -w0 ") + path);

        DetectionAreaV2 area;
        area.setData(reinterpret_cast<const uint8_t *>(bytes.data()), static_cast<int32_t>(length));
        const std::string printed = write<DetectionAreaV2Xml>(area, "D");
        EXPECT_NE(printed.find(" Data=\"" + tool + "\""), std::string::npos) << length << printed;

        // Our reading of the tool's text gives back the bytes the tool decodes.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << tool;
        const std::string decoded = runTool(std::string("base64 -d ") + path);
        EXPECT_EQ(decoded, bytes);
        std::string cells;
        int width = 0;
        if (length > 0) {
            ASSERT_TRUE(readCells(dataElement(static_cast<int>(length), tool), cells, width)) << length;
            EXPECT_EQ(cells, decoded) << length;
        }
    }
    std::remove(path);
}

namespace {
// Reads a top-level element through the record and mapper factories, as a body reader does.
std::unique_ptr<BaseDomain> readTopLevel(const std::string &text)
{
    Node node = parse(text);
    std::string name;
    node->getName(name);
    std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
    if (!record || !DomainXmlFactory::xmlNodeToDomain(node, name, record.get()))
        return nullptr;
    return record;
}
} // namespace

TEST(AlarmQueryRuleTest, AListNameMeansATopLevelListOrAChildByItsParent)
{
    // Top level: "AlarmInfoList" holds alarms as devices report them.
    auto top = readTopLevel("<AlarmInfoList><AlarmInfo DeviceIp=\"10.0.0.9\" SourceId=\"4\" />"
                            "<X DeviceIp=\"10.0.0.8\" /></AlarmInfoList>");
    ASSERT_NE(top, nullptr);
    auto &alarms = static_cast<DomainVectorContainer<AlarmInfo> &>(*top).m_objDomainVector;
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].getDeviceIp(), "10.0.0.9");
    EXPECT_EQ(alarms[1].getDeviceIp(), "10.0.0.8");
    // Inside "AlarmQueryResult": the found alarms, with "DeviceIP" spelled so.
    auto result = readTopLevel("<AlarmQueryResult><AlarmInfoList><AlarmInfoRecordSet DeviceIP=\"10.0.0.7\" "
                               "DeviceIp=\"wrong\" /></AlarmInfoList></AlarmQueryResult>");
    ASSERT_NE(result, nullptr);
    const auto &found = static_cast<AlarmQueryResult &>(*result).getAlarmInfoList();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].getDeviceIP(), "10.0.0.7");
    // The same for "AlarmEventList": alarm events at the top, a policy's events inside it.
    auto events =
        readTopLevel("<AlarmEventList><AlarmEvent AlarmType=\"2\" AlarmId=\"9\" /></AlarmEventList>");
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(domainElementTypeId(*events), AlarmEvent::kTypeId);
    auto policy = readTopLevel(
        "<AlarmRecordPolicy Locked=\"TRUE\"><AlarmEventList><E AlarmId=\"3\" /><F AlarmId=\"4\" />"
        "</AlarmEventList></AlarmRecordPolicy>");
    ASSERT_NE(policy, nullptr);
    const auto &recordPolicy = static_cast<AlarmRecordPolicy &>(*policy);
    EXPECT_TRUE(recordPolicy.getLocked());
    EXPECT_FALSE(recordPolicy.getOpened());
    ASSERT_EQ(recordPolicy.getAlarmEventList().size(), 2u);
    EXPECT_EQ(recordPolicy.getAlarmEventList()[1].getAlarmId(), 4);
    // An "AlarmInfo" carrying "DeviceIP" instead of "DeviceIp" reads an empty address.
    auto misspelt = readTopLevel("<AlarmInfo DeviceIP=\"10.0.0.1\" />");
    ASSERT_NE(misspelt, nullptr);
    EXPECT_EQ(static_cast<AlarmInfo &>(*misspelt).getDeviceIp(), "");
}

TEST(AlarmOutIdRuleTest, BothFormsOfAReceivedAlarmOutputIdAreRead)
{
    struct Case
    {
        const char *element;
        std::vector<int> ids;
    } cases[] = {
        {"<AlarmOutId AlarmOutId=\"5\" />", {5}},
        {"<AlarmOutId Id=\"6\" />", {6}},
        {"<AlarmOutId AlarmOutId=\"7\" Id=\"8\" />", {7}},
        {"<AlarmOutId />", {0}},
        {"<AlarmOutIdList><AlarmOutId Id=\"1\" /><Other AlarmOutId=\"2\" /></AlarmOutIdList>", {1, 2}},
    };
    for (const Case &c : cases) {
        auto record = readTopLevel(c.element);
        ASSERT_NE(record, nullptr) << c.element;
        std::vector<int> ids;
        if (record->getTypeId() == EtAlarmOutId::kTypeId)
            ids.push_back(static_cast<EtAlarmOutId &>(*record).getAlarmOutId());
        else
            for (const EtAlarmOutId &id :
                 static_cast<DomainVectorContainer<EtAlarmOutId> &>(*record).m_objDomainVector)
                ids.push_back(id.getAlarmOutId());
        EXPECT_EQ(ids, c.ids) << c.element;
    }
    // Written always in the "AlarmOutId" form.
    EtAlarmOutId id;
    id.setAlarmOutId(3);
    EXPECT_EQ(write<EtAlarmOutIdXml>(id, "AlarmOutId"), "<AlarmOutId AlarmOutId=\"3\" />\n");
}

TEST(AlarmActionRuleTest, TheActionPartComesFirstInEveryActionElement)
{
    const std::string elements[] = {
        write<SMTPActionParamXml>(SMTPActionParam(), "A"),
        write<RecordActionParamXml>(RecordActionParam(), "A"),
        write<PTZActionParamXml>(PTZActionParam(), "A"),
        write<IOAlarmOutActionParamXml>(IOAlarmOutActionParam(), "A"),
        write<AlarmOutActionXml>(AlarmOutAction(), "A"),
        write<AlarmRecordActionXml>(AlarmRecordAction(), "A"),
        write<FTPParamXml>(FTPParam(), "A"),
    };
    for (const std::string &element : elements) {
        SCOPED_TRACE(element);
        // The kind defaults of each record stand in ActionType; the part's names and order hold.
        const std::size_t type = element.find(" ActionType=\"");
        EXPECT_EQ(type, 2u);
        const std::size_t id = element.find("\" ActionID=\"", type);
        const std::size_t name = element.find("\" ActionName=\"", id);
        EXPECT_NE(id, std::string::npos);
        EXPECT_NE(name, std::string::npos);
    }
    // An element without the part reads it as zero and empty.
    FTPParam ftp;
    ftp.setActionType(9);
    ftp.setActionName("upload");
    Node node = parse("<FTPParam FTPServerAddr=\"ftp.example\" />");
    FTPParamXml mapper;
    ASSERT_TRUE(mapper.parseDomainXmlNode(node, ftp));
    EXPECT_EQ(ftp.getActionType(), 0);
    EXPECT_EQ(ftp.getActionName(), "");
    // A silent read does not restore the record's defaults.
    EXPECT_EQ(ftp.getFTPServerWorkPath(), "");
    EXPECT_EQ(ftp.getImageNum(), 0);
}

TEST(ValueListRuleTest, ValuesAreReadOnlyUnderTheirItemName)
{
    struct Case
    {
        const char *list;
        std::vector<int> read; // starting from {9, 9}
    } cases[] = {
        {"<ActiveIdList><ActiveId ActiveId=\"1\" /><ActiveId /><ActiveId ActiveId=\"3\" /></ActiveIdList>",
         {1, 3}},
        {"<ActiveIdList><Other ActiveId=\"1\" /></ActiveIdList>", {9, 9}},
        {"<ActiveIdList />", {9, 9}},
        {"", {9, 9}},
        {"<ActiveIdList><ActiveId /></ActiveIdList>", {}},
        {"<ActiveIdList><ActiveId ActiveId=\"7x\" /><ActiveId ActiveId=\"x\" /></ActiveIdList>", {7, 0}},
    };
    for (const Case &c : cases) {
        NVRAlarmAction action;
        action.setActiveIdList({9, 9});
        Node node = parse(std::string("<NVRAlarmAction>") + c.list + "</NVRAlarmAction>");
        NVRAlarmActionXml mapper;
        ASSERT_TRUE(mapper.parseDomainXmlNode(node, action));
        EXPECT_EQ(action.getActiveIdList(), c.read) << c.list;
    }
}

TEST(AttributeListRuleTest, PairsAreSortedUniqueAndCompleteOnly)
{
    ZQAttributeList pairs;
    pairs.setAttributeSequence({{"b", "2"}, {"a", "1"}, {"ab", "3"}});
    EXPECT_EQ(write<ZQAttributeListXml>(pairs, "L"),
              "<L AttributeSequenceName=\"\">\n\t<AttributeSequence>\n"
              "\t\t<Attribute AttributeName=\"a\" AttributeValue=\"1\" />\n"
              "\t\t<Attribute AttributeName=\"ab\" AttributeValue=\"3\" />\n"
              "\t\t<Attribute AttributeName=\"b\" AttributeValue=\"2\" />\n\t</AttributeSequence>\n</L>\n");
    struct Case
    {
        const char *sequence;
        ZQAttributeMap read; // starting from {z: 0}
    } cases[] = {
        {"<AttributeSequence><Attribute AttributeName=\"k\" AttributeValue=\"first\" />"
         "<Attribute AttributeName=\"k\" AttributeValue=\"second\" /></AttributeSequence>",
         {{"k", "first"}}},
        {"<AttributeSequence><Attribute AttributeName=\"k\" /><Other AttributeName=\"m\" AttributeValue=\"\" "
         "/>"
         "<Attribute AttributeValue=\"v\" /></AttributeSequence>",
         {{"m", ""}}},
        {"<AttributeSequence />", {}},
        {"", {{"z", "0"}}},
    };
    for (const Case &c : cases) {
        ZQAttributeList list;
        list.setAttributeSequence({{"z", "0"}});
        Node node = parse(std::string("<L AttributeSequenceName=\"n\">") + c.sequence + "</L>");
        ZQAttributeListXml mapper;
        ASSERT_TRUE(mapper.parseDomainXmlNode(node, list));
        EXPECT_EQ(list.getAttributeSequenceName(), "n");
        EXPECT_EQ(list.getAttributeSequence(), c.read) << c.sequence;
    }
    // The list overloads skip an item that fails (an empty list item reads; none fails here), and
    // read items in place whatever their names.
    RecordList<ZQAttributeList> lists;
    Node node = parse("<S><A AttributeSequenceName=\"1\" /><B AttributeSequenceName=\"2\" /></S>");
    ZQAttributeListXml mapper;
    ASSERT_TRUE(mapper.parseDomainXmlNode(node, lists));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].getAttributeSequenceName(), "2");
}

TEST(StrictRuleTest, StrictReadersStopAndPrintTheirOwnLines)
{
    struct Case
    {
        const char *element;
        bool read;
        const char *printed;
    } cases[] = {
        {"<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"1\" />", false, ""},
        {"<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"1\"><PortMappingList "
         "/></DevicePortMappingParam>",
         true, ""},
        {"<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"1\"><PortMappingList>"
         "<PortMapping PortName=\"a\" OutPort=\"1\" OutPortIP=\"b\" WorkingFlag=\"true\" />"
         "<PortMapping PortName=\"a\" OutPort=\"1\" OutPortIP=\"b\" "
         "/></PortMappingList></DevicePortMappingParam>",
         false, "PortMappingXml::parseDomainXmlNode get WorkingFlag failed \n"},
        {"<DevicePortMappingParam MapMode=\"1\"><PortMappingList /></DevicePortMappingParam>", false,
         "DevicePortMappingParamXml::parseDomainXmlNode get EnableFlag failed \n"},
    };
    for (const Case &c : cases) {
        DevicePortMappingParam record;
        record.getPortMappingList().resize(3);
        Node node = parse(c.element);
        DevicePortMappingParamXml mapper;
        testing::internal::CaptureStdout();
        EXPECT_EQ(mapper.parseDomainXmlNode(node, record), c.read) << c.element;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(record.getPortMappingList().size(), c.read ? 0u : 3u) << c.element;
    }
    SNMPSecurityAbility ability;
    Node node = parse("<SNMPSecurityAbility SupportSecurityLevelName=\"auth\" />");
    SNMPSecurityAbilityXml mapper;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(mapper.parseDomainXmlNode(node, ability));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SNMPSecurityAbilityXml::parseDomainXmlNode get nSupportSecurityLevel failed \n");
    EXPECT_EQ(ability.getSupportSecurityLevel(), -1);
    EXPECT_EQ(ability.getSupportSecurityLevelName(), "");
}
