#include "base/DebugPrint.h"
#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"

#include <gtest/gtest.h>

// Fixture records and mappers exercising every row kind, read style and child policy of the
// table engine.

using Node = SafePointer<DomainXmlNode>;

class Widths : public DomainRecord<4901>
{
    VM_FIELD(int8_t, S8)
    VM_FIELD(uint8_t, U8)
    VM_FIELD(int16_t, S16)
    VM_FIELD(uint16_t, U16)
    VM_FIELD(uint32_t, U32)
    VM_FIELD(int64_t, S64)
    VM_FIELD(float, F)
    VM_FIELD(double, D)
    VM_FIXED_TEXT(6, Code)
    VM_VALUE(std::vector<int32_t>, Ints)
    VM_VALUE(std::vector<std::string>, Texts)
};

class WidthsXml : public IDomainXml
{
    VM_TABLE_MAPPER(Widths)
};

constexpr XmlRow kWidthsRows[] = {
    xmlAttr("S8", &Widths::getS8, &Widths::setS8),
    xmlAttr("U8", &Widths::getU8, &Widths::setU8),
    xmlAttr("S16", &Widths::getS16, &Widths::setS16),
    xmlAttr("U16", &Widths::getU16, &Widths::setU16),
    xmlAttr("U32", &Widths::getU32, &Widths::setU32),
    xmlAttr("S64", &Widths::getS64, &Widths::setS64),
    xmlAttr("F", &Widths::getF, &Widths::setF),
    xmlAttr("D", &Widths::getD, &Widths::setD),
    xmlAttr("Code", &Widths::getCode, &Widths::setCode),
    xmlValues("Ints", "I", &Widths::getInts, &Widths::setInts),
    xmlValues("Texts", "T", &Widths::getTexts, &Widths::setTexts),
};
constexpr VM_XML_TABLE(kWidthsXml, "WidthsXml", Widths, "Widths", kWidthsRows);

// A strict mapper, used as the nested mapper whose reads can fail.
class VersionStrictXml : public IDomainXml
{
    VM_TABLE_MAPPER(Version)
};
constexpr XmlRow kVersionRows[] = {
    xmlAttr("HardwareVer", &Version::getHardwareVer, &Version::setHardwareVer).readAs(XmlRead::Strict),
    xmlAttr("SoftwareVer", &Version::getSoftwareVer, &Version::setSoftwareVer),
};
constexpr VM_XML_TABLE(kVersionXml, "VersionStrictXml", Version, "Version", kVersionRows);

class ChannelStrictXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelInfo)
};
constexpr XmlRow kChannelRows[] = {
    xmlAttr("LocalChannelID", &ChannelInfo::getLocalChannelID, &ChannelInfo::setLocalChannelID)
        .readAs(XmlRead::Strict),
    xmlAttr("ChannelName", &ChannelInfo::getChannelName, &ChannelInfo::setChannelName),
};
constexpr VM_XML_TABLE(kChannelXml, "ChannelStrictXml", ChannelInfo, "ChannelInfo", kChannelRows);

// Device identity with one row per read style and the nested children.
class DeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceBaseInfo)
};
using D = DeviceBaseInfo;
constexpr XmlRow kDeviceRows[] = {
    xmlAttr("DeviceId", &D::getDeviceId, &D::setDeviceId),
    xmlAttr("DeviceName", &D::getDeviceName, &D::setDeviceName).readAs(XmlRead::Optional),
    xmlAttr("UUID", &D::getUUID, &D::setUUID).readAs(XmlRead::Logged),
    xmlAttr("DeviceType", &D::getDeviceType, &D::setDeviceType).readAs(XmlRead::Logged).withMessage("Type"),
    xmlAttr("DevicePort", &D::getDevicePort, &D::setDevicePort).withPreset(8000),
    xmlAttr("IsFisheye", &D::getIsFisheye, &D::setIsFisheye).readAs(XmlRead::StrictGoOn),
    xmlAttr("State", &D::getState, &D::setState),
    xmlAttr("CameraNum", &D::getCameraNum, &D::setCameraNum).readAs(XmlRead::Strict),
    xmlAttr("UserID", &D::getUserID, &D::setUserID),
    xmlRecord<VersionStrictXml, D, &D::getVersion, &D::setVersion>("Version"),
    xmlList<ChannelStrictXml, D, &D::getChannelInfoList, &D::setChannelInfoList>("ChannelInfoList"),
};
constexpr VM_XML_TABLE(kDeviceXml, "DeviceXml", DeviceBaseInfo, "DeviceBaseInfo", kDeviceRows);

namespace {

// A mapper whose table is only a policy for each child, to be swapped per test.
XmlRow g_policyRows[2];
const XmlTable kPolicyXml{"PolicyXml", DeviceBaseInfo::kTypeId, "DeviceBaseInfo", g_policyRows, 2};

Node node(const char *name)
{
    return Node(new DomainXmlNode(name));
}

std::string print(const Node &n)
{
    std::string text;
    DomainXmlNode::print(n, text);
    return text;
}

Node parse(const std::string &text)
{
    Node parsed;
    EXPECT_TRUE(DomainXmlNode::parse(text, parsed)) << text;
    return parsed;
}

DeviceBaseInfo sampleDevice()
{
    DeviceBaseInfo d;
    d.setDeviceId("id-1");
    d.setDeviceName("gate");
    d.setUUID("u-9");
    d.setDeviceType(7);
    d.setDevicePort(65535);
    d.setIsFisheye(true);
    d.setState(5000000000LL);
    d.setCameraNum(4);
    d.setUserID("admin");
    d.getVersion().setHardwareVer("hw");
    d.getVersion().setSoftwareVer("sw");
    for (int i = 1; i <= 2; ++i) {
        ChannelInfo c;
        c.setLocalChannelID(i);
        c.setChannelName("ch" + std::to_string(i));
        d.getChannelInfoList().push_back(c);
    }
    return d;
}

const char *const kDeviceText =
    "<Device DeviceId=\"id-1\" DeviceName=\"gate\" UUID=\"u-9\" DeviceType=\"7\" DevicePort=\"65535\" "
    "IsFisheye=\"true\" State=\"705032704\" CameraNum=\"4\" UserID=\"admin\">\n"
    "\t<Version HardwareVer=\"hw\" SoftwareVer=\"sw\" />\n"
    "\t<ChannelInfoList>\n"
    "\t\t<ChannelInfo LocalChannelID=\"1\" ChannelName=\"ch1\" />\n"
    "\t\t<ChannelInfo LocalChannelID=\"2\" ChannelName=\"ch2\" />\n"
    "\t</ChannelInfoList>\n"
    "</Device>\n";

std::string written(const DeviceBaseInfo &d)
{
    Node n = node("Device");
    DeviceXml mapper;
    EXPECT_TRUE(mapper.createDomainXmlNode(d, n));
    return print(n);
}

std::string without(std::string text, const std::string &attribute)
{
    const std::size_t at = text.find(" " + attribute + "=\"");
    if (at != std::string::npos)
        text.erase(at, text.find('"', text.find('"', at) + 1) + 1 - at);
    return text;
}
} // namespace

VM_TABLE_MAPPER_DEFINE(WidthsXml, kWidthsXml)
VM_TABLE_MAPPER_DEFINE(VersionStrictXml, kVersionXml)
VM_TABLE_MAPPER_DEFINE(ChannelStrictXml, kChannelXml)
VM_TABLE_MAPPER_DEFINE(DeviceXml, kDeviceXml)

TEST(TableMapperTest, WritesEveryValueKindInRowOrder)
{
    Widths w;
    w.setS8(-1);
    w.setU8(255);
    w.setS16(-2);
    w.setU16(65535);
    w.setU32(4000000000u);
    w.setS64(4102444800LL);
    w.setF(0.5f);
    w.setD(-1.25);
    w.setCode("abcde");
    w.setInts({3, -4});
    w.setTexts({"x"});
    Node n = node("Widths");
    WidthsXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(w, n));
    const std::string text = print(n);
    EXPECT_EQ(text,
              "<Widths S8=\"-1\" U8=\"255\" S16=\"-2\" U16=\"65535\" U32=\"-294967296\" S64=\"-192522496\" "
              "F=\"0.500000\" D=\"-1.250000\" Code=\"abcde\">\n"
              "\t<Ints>\n\t\t<I I=\"3\" />\n\t\t<I I=\"-4\" />\n\t</Ints>\n"
              "\t<Texts>\n\t\t<T T=\"x\" />\n\t</Texts>\n</Widths>\n");

    Widths back;
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, back));
    EXPECT_EQ(back.getS8(), -1);
    EXPECT_EQ(back.getU16(), 65535);
    EXPECT_EQ(back.getS64(), -192522496LL); // 64-bit values travel as their low 32 bits
    EXPECT_EQ(back.getU32(), 4000000000u);
    EXPECT_EQ(back.getF(), 0.5f);
    EXPECT_EQ(back.getD(), -1.25);
    EXPECT_STREQ(back.getCode(), "abcde");
    EXPECT_EQ(back.getInts(), (std::vector<int32_t>{3, -4}));
    EXPECT_EQ(back.getTexts(), (std::vector<std::string>{"x"}));
}

TEST(TableMapperTest, NarrowFieldsKeepTheLowBits)
{
    struct Case
    {
        const char *xml;
        int u8, s8, u16;
    };
    const Case cases[] = {{"<W U8=\"300\" S8=\"200\" U16=\"70000\" />", 44, -56, 4464},
                          {"<W U8=\"-1\" S8=\"-1\" U16=\"-1\" />", 255, -1, 65535},
                          {"<W U8=\"256\" S8=\"12abc\" U16=\" 9\" />", 0, 12, 9}};
    for (const Case &c : cases) {
        Node n = parse(c.xml);
        Widths w;
        WidthsXml mapper;
        ASSERT_TRUE(mapper.parseDomainXmlNode(n, w));
        EXPECT_EQ(w.getU8(), c.u8) << c.xml;
        EXPECT_EQ(w.getS8(), c.s8) << c.xml;
        EXPECT_EQ(w.getU16(), c.u16) << c.xml;
    }
}

TEST(TableMapperTest, ValueListsAreKeptWithoutItemsAndSkipItemsWithoutAttribute)
{
    WidthsXml mapper;
    Widths w;
    w.setInts({1});
    w.setTexts({"old"});
    Node n =
        parse("<W><Ints><Other I=\"5\"/></Ints><Texts><T/><T T=\"a\"/><X T=\"no\"/><T T=\"b\"/></Texts></W>");
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, w));
    EXPECT_EQ(w.getInts(), (std::vector<int32_t>{1}));
    EXPECT_EQ(w.getTexts(), (std::vector<std::string>{"a", "b"}));

    // An over-long fixed text is refused by the setter and the field keeps its value.
    w.setCode("keep");
    n = parse("<W Code=\"toolong\"/>");
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, w));
    EXPECT_STREQ(w.getCode(), "keep");
}

TEST(TableMapperTest, WriteThenReadGivesTheSameRecord)
{
    const DeviceBaseInfo d = sampleDevice();
    const std::string text = written(d);
    EXPECT_EQ(text, kDeviceText);
    DeviceBaseInfo back;
    Node n = parse(text);
    DeviceXml mapper;
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, back));
    EXPECT_EQ(back.getState(), 705032704LL);
    back.setState(d.getState());
    EXPECT_EQ(written(back), text);
}

TEST(TableMapperTest, MissingAttributesFollowTheirReadStyle)
{
    struct Case
    {
        const char *attribute;
        bool result;
        const char *output;
        const char *check; // the attribute as the record writes it afterwards
    };
    const Case cases[] = {
        {"DeviceId", true, "", "DeviceId=\"\""},
        {"DeviceName", true, "", "DeviceName=\"before\""},
        {"UUID", true, "getProperty get UUID failed \n", "UUID=\"\""},
        {"DeviceType", true, "getProperty get Type failed \n", "DeviceType=\"0\""},
        {"DevicePort", true, "", "DevicePort=\"8000\""},
        {"IsFisheye", true, "DeviceXml::parseDomainXmlNode get IsFisheye failed \n", "IsFisheye=\"false\""},
        {"CameraNum", false, "DeviceXml::parseDomainXmlNode get CameraNum failed \n", "CameraNum=\"1\""},
    };
    for (const Case &c : cases) {
        DeviceBaseInfo record;
        record.setDeviceName("before");
        record.setCameraNum(1);
        record.setUserID("before");
        Node n = parse(without(kDeviceText, c.attribute));
        DeviceXml mapper;
        testing::internal::CaptureStdout();
        const bool result = mapper.parseDomainXmlNode(n, record);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << c.attribute;
        EXPECT_EQ(result, c.result) << c.attribute;
        const std::string after = written(record);
        EXPECT_NE(after.find(c.check), std::string::npos) << c.attribute << "\n" << after;
        if (!c.result) {
            // Fields before the strict one hold their new values, later ones their old.
            EXPECT_NE(after.find("State=\"705032704\""), std::string::npos);
            EXPECT_NE(after.find("UserID=\"before\""), std::string::npos);
        }
    }
}

TEST(TableMapperTest, DefaultChildPoliciesKeepRecordsAndReplaceLists)
{
    DeviceXml mapper;
    // Missing children: the nested record is kept, the list emptied.
    DeviceBaseInfo record = sampleDevice();
    Node n = parse("<Device CameraNum=\"1\"/>");
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, record));
    EXPECT_EQ(record.getVersion().getHardwareVer(), "hw");
    EXPECT_TRUE(record.getChannelInfoList().empty());

    // Failing nested reads: the record is kept, the list keeps the items read before.
    record = sampleDevice();
    testing::internal::CaptureStdout();
    n = parse("<Device CameraNum=\"1\"><Version SoftwareVer=\"new\"/><ChannelInfoList>"
              "<A LocalChannelID=\"5\"/><B/><C LocalChannelID=\"6\"/></ChannelInfoList></Device>");
    ASSERT_TRUE(mapper.parseDomainXmlNode(n, record));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "getProperty get UUID failed \n"
              "getProperty get Type failed \n"
              "DeviceXml::parseDomainXmlNode get IsFisheye failed \n"
              "VersionStrictXml::parseDomainXmlNode get HardwareVer failed \n"
              "ChannelStrictXml::parseDomainXmlNode get LocalChannelID failed \n");
    EXPECT_EQ(record.getVersion().getSoftwareVer(), "sw");
    ASSERT_EQ(record.getChannelInfoList().size(), 1u);
    EXPECT_EQ(record.getChannelInfoList()[0].getLocalChannelID(), 5);
}

TEST(TableMapperTest, ChildPoliciesByTable)
{
    struct Case
    {
        XmlChild recordPolicy, listPolicy;
        const char *xml;
        bool result;
        const char *version; // SoftwareVer after the read
        std::size_t channels;
    };
    const char *missing = "<D/>";
    const char *failing = "<D><Version SoftwareVer=\"new\"/><L><C LocalChannelID=\"1\"/><C/></L></D>";
    const char *good =
        "<D><Version HardwareVer=\"h\" SoftwareVer=\"new\"/><L><C LocalChannelID=\"1\"/></L></D>";
    const Case cases[] = {
        {XmlChild::Keep, XmlChild::Keep, missing, true, "sw", 2},
        {XmlChild::Keep, XmlChild::Keep, failing, true, "sw", 2},
        {XmlChild::Keep, XmlChild::Keep, good, true, "new", 1},
        {XmlChild::Keep, XmlChild::Replace, missing, true, "sw", 0},
        {XmlChild::Keep, XmlChild::Replace, failing, true, "sw", 1},
        {XmlChild::Require, XmlChild::Keep, missing, false, "sw", 2},
        {XmlChild::Require, XmlChild::Keep, failing, true, "sw", 2},
        {XmlChild::Keep, XmlChild::Require, failing, false, "sw", 2},
        {XmlChild::RequireAll, XmlChild::Keep, failing, false, "sw", 2},
        {XmlChild::RequireAll, XmlChild::RequireAll, good, true, "new", 1},
    };
    for (const Case &c : cases) {
        g_policyRows[0] =
            xmlRecord<VersionStrictXml, D, &D::getVersion, &D::setVersion>("Version", c.recordPolicy);
        g_policyRows[1] =
            xmlList<ChannelStrictXml, D, &D::getChannelInfoList, &D::setChannelInfoList>("L", c.listPolicy);
        DeviceBaseInfo record = sampleDevice();
        Node n = parse(c.xml);
        testing::internal::CaptureStdout();
        EXPECT_EQ(xmlTableRead(kPolicyXml, n, record), c.result) << c.xml;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(record.getVersion().getSoftwareVer(), c.version) << c.xml;
        EXPECT_EQ(record.getChannelInfoList().size(), c.channels) << c.xml;
    }
}

TEST(TableMapperTest, CheckedAndStrictWritesStopOnANodeWithoutElement)
{
    // A node whose element was taken over by its parent holds no element any more.
    Node parent = node("P");
    Node empty = node("E");
    parent->adoptChildNode(empty);
    ASSERT_EQ(empty->element(), nullptr);

    XmlTable strict = kVersionXml;
    strict.strictWrite = true;
    Version v;
    EXPECT_FALSE(xmlTableWrite(strict, v, empty));
    EXPECT_TRUE(xmlTableWrite(kVersionXml, v, empty));

    Node none;
    EXPECT_FALSE(xmlTableWrite(kVersionXml, v, none));
    EXPECT_FALSE(xmlTableRead(kVersionXml, none, v));
}

TEST(TableMapperTest, ParentTableWritesFirst)
{
    XmlRow own[] = {xmlAttr("SoftwareVer", &Version::getSoftwareVer, &Version::setSoftwareVer)};
    const XmlRow parentRows[] = {xmlAttr("HardwareVer", &Version::getHardwareVer, &Version::setHardwareVer)};
    const XmlTable parentTable{"P", 368, "V", parentRows, 1};
    XmlTable child{"C", 368, "V", own, 1, &parentTable};
    Version v;
    v.setHardwareVer("h");
    v.setSoftwareVer("s");
    Node n = node("V");
    ASSERT_TRUE(xmlTableWrite(child, v, n));
    EXPECT_EQ(print(n), "<V HardwareVer=\"h\" SoftwareVer=\"s\" />\n");
    Version back;
    ASSERT_TRUE(xmlTableRead(child, n, back));
    EXPECT_EQ(back.getHardwareVer(), "h");
}

// A nested mapper whose writer always fails, for the children written only on success.
class RefusingVersionXml : public IDomainXml
{
    VM_TABLE_MAPPER(Version)
};
constexpr VM_XML_TABLE(kRefusingVersionXml, "RefusingVersionXml", Version, "Version", kVersionRows, nullptr,
                       [](const BaseDomain &, XmlNodeRef) { return false; });
VM_TABLE_MAPPER_DEFINE(RefusingVersionXml, kRefusingVersionXml)

TEST(TableMapperTest, SkippedChildrenFloatIntsRequiredItemsAndDebugPrintedLines)
{
    // A child whose writer fails is left out while the item goes on.
    const XmlRow skipRows[] = {
        xmlRecord<RefusingVersionXml, D, &D::getVersion, &D::setVersion>("Version").skippedWhenFailing(),
        xmlAttr("CameraNum", &D::getCameraNum, &D::setCameraNum).readFromFloat().readAs(XmlRead::Optional),
    };
    const XmlTable skipTable{"SkipXml", DeviceBaseInfo::kTypeId, "D", skipRows, 2};
    DeviceBaseInfo d = sampleDevice();
    Node n = node("D");
    ASSERT_TRUE(xmlTableWrite(skipTable, d, n));
    EXPECT_EQ(print(n), "<D CameraNum=\"4\" />\n");

    // A float text read into an int field truncates toward zero; missing keeps the field.
    const struct
    {
        const char *xml;
        int32_t cameras;
    } floats[] = {{"<D CameraNum=\"2.9\"/>", 2}, {"<D CameraNum=\"-2.9\"/>", -2}, {"<D/>", 4},
                  {"<D CameraNum=\"x\"/>", 0},  {"<D CameraNum=\"1e20\"/>", 2147483647}};
    for (const auto &c : floats) {
        DeviceBaseInfo r = sampleDevice();
        Node in = parse(c.xml);
        ASSERT_TRUE(xmlTableRead(skipTable, in, r)) << c.xml;
        EXPECT_EQ(r.getCameraNum(), c.cameras) << c.xml;
    }

    // A value list whose items must carry the attribute, and whose list child is required.
    XmlRow listRow = xmlValues("Ints", "I", &Widths::getInts, &Widths::setInts).withItemsRequired();
    listRow.child = XmlChild::Require;
    const XmlTable listTable{"ListXml", Widths::kTypeId, "W", &listRow, 1};
    const struct
    {
        const char *xml;
        bool result;
        std::vector<int32_t> ints;
    } lists[] = {{"<W><Ints><I I=\"5\"/><X/><I I=\"6\"/></Ints></W>", true, {5, 6}},
                 {"<W><Ints><I I=\"5\"/><I/></Ints></W>", false, {1}},
                 {"<W><Ints/></W>", true, {1}},
                 {"<W/>", false, {1}}};
    for (const auto &c : lists) {
        Widths w;
        w.setInts({1});
        Node in = parse(c.xml);
        EXPECT_EQ(xmlTableRead(listTable, in, w), c.result) << c.xml;
        EXPECT_EQ(w.getInts(), c.ints) << c.xml;
    }

    // Logged lines of a tagged table go through debugPrint: at its level only.
    XmlRow logged = xmlAttr("UUID", &D::getUUID, &D::setUUID).readAs(XmlRead::Logged);
    XmlTable tagged{"TagXml", DeviceBaseInfo::kTypeId, "D", &logged, 1};
    tagged.logLevel = 3;
    tagged.logTag = ".\\TagXml";
    DebugPrintState &state = debugPrintState();
    const DebugPrintState saved = state;
    for (int level : {0, 3}) {
        state.level = level;
        DeviceBaseInfo r = sampleDevice();
        Node in = parse("<D/>");
        testing::internal::CaptureStdout();
        EXPECT_TRUE(xmlTableRead(tagged, in, r));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), level >= 3 ? "getProperty get UUID failed \n" : "");
        EXPECT_EQ(r.getUUID(), "");
    }
    state = saved;
}
