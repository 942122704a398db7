// Whole messages of the main-road commands, byte for byte, and the XML message body:
// format, element names, unknown and failing elements, trace redaction, xmllint.

#include "base/SafePointerRegistry.h"
#include "domain/DomainContainer.h"
#include "domain/XmlNesting.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/SDKNormalXmlBodyParser.h"
#include "protocol/TraceRedaction.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// 40 bytes, ended by CR LF, while the lines of the body end in LF alone. The byte counts in the
// headers below depend on that difference.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Expected text of a message body, with each child indented by one tab. Around the children stand
// 79 fixed bytes (40 declaration, 25 opening tag, 14 closing tag), and each child adds its own
// length plus 2. Without children the root closes itself, which gives 40 + 27 = 67 bytes.
std::string body(const std::vector<std::string> &children)
{
    if (children.empty())
        return kDecl + "<Parameters Version=\"1\" />\n";
    std::string s = kDecl + "<Parameters Version=\"1\">\n";
    for (const std::string &c : children)
        s += "\t" + c + "\n";
    return s + "</Parameters>\n";
}

Bytes hexBytes(const std::string &spaced)
{
    Bytes out;
    // Two digits and one space make a step of 3, so the input needs exactly one space between
    // pairs. A string split over several literals must keep the space at the seam.
    for (size_t i = 0; i < spaced.size(); i += 3)
        out.push_back(uint8_t(std::stoi(spaced.substr(i, 2), nullptr, 16)));
    return out;
}

// Copies the record under its static type T. Calling it through a BaseDomain reference would slice
// the record, so callers pass the concrete type.
template <class T> SafePointer<BaseDomain> shared(const T &record)
{
    return SafePointer<BaseDomain>(new T(record));
}

// Encodes a whole message, header and body, and returns an empty vector on failure. Callers that
// step past the 24 header bytes rely on a successful build.
Bytes build(int commandId, uint16_t sequence, int32_t sessionId, const DomainList &records)
{
    // The raw pointer is handed to a SafePointer in the createCommand() call below, which then
    // owns it, so nothing here deletes it.
    auto *param = new SDKCommandParam();
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    head.setSequence(sequence);
    head.setSessionId(sessionId);
    head.setProtocolType(7);    // replaced by the parser
    head.setPayloadLength(999); // likewise
    param->setHead(head);
    param->setDomains(records);
    ByteBuffer out;
    if (!SDKCommandParser().createCommand(SafePointer<CommandParam>(param), out))
        return {};
    return Bytes(out.getReadPtr(), out.getReadPtr() + out.getLength());
}

bool parse(const Bytes &message, SafePointer<CommandParam> &out)
{
    ByteBuffer in;
    // The extra byte keeps the capacity above zero even for an empty message.
    if (!in.alloc(int(message.size()) + 1) || !in.append(message.data(), unsigned(message.size())))
        return false;
    return SDKCommandParser().parseCommand(in, out);
}

// Runs the body parser alone, without a header. An empty text skips append(), so the parser is
// then given a buffer that was allocated but never filled.
bool parseBody(const std::string &text, DomainList &records)
{
    ByteBuffer payload;
    if (!payload.alloc(int(text.size()) + 1) ||
        (!text.empty() && !payload.append(text.data(), unsigned(text.size()))))
        return false;
    return SDKNormalXmlBodyParser().parseCommandBody(payload, records);
}

// The reference points into the command, so the SafePointer passed in has to outlive it. A command
// of another type makes the dynamic_cast throw std::bad_cast, which fails the test.
const DomainList &domainsOf(const SafePointer<CommandParam> &c)
{
    return dynamic_cast<SDKCommandParam &>(*c).getDomains();
}

// The fields the main road sends, as read back.
UserParam userParam()
{
    UserParam u; // the login code puts the codec form of both texts here
    u.setUserName("dXNlcg==");
    u.setPassword("cGFzcw==");
    return u;
}

EtConsumerId consumer()
{
    EtConsumerId c;
    c.setId(5);
    return c;
}

// One command in both directions: the message to build from records(), the bytes it must give, and
// a check of the records read back from those bytes.
struct MainRoadCase
{
    const char *what;
    int commandId;
    uint16_t sequence;
    int32_t sessionId;
    // A function rather than a list, so every use gets fresh records; the xmllint test calls it as
    // well.
    std::function<DomainList()> records;
    std::vector<std::string> elements; // expected children of "Parameters"
    const char *head;                  // expected header bytes, worked out by hand
    std::function<void(const DomainList &)> check;
};

// 305419896 in decimal, the form it takes in the SessionId element; in the header it appears as
// the bytes 12 34 56 78.
constexpr int32_t kSession = 0x12345678;
const std::string kUserParam = "<UserParam UserName=\"dXNlcg==\" Password=\"cGFzcw==\" Desc=\"\" />";
const std::string kConsumer = "<ConsumerId Id=\"5\" DataChannelId=\"0\" CameraId=\"0\" StreamId=\"0\" />";

// findDomain() fills the typed record from the list and reports whether one was there. Desc was
// never set, yet it is printed and must come back as an empty text.
void checkUser(const DomainList &d)
{
    UserParam u;
    ASSERT_TRUE(findDomain(d, u));
    EXPECT_EQ(u.getUserName(), "dXNlcg==");
    EXPECT_EQ(u.getPassword(), "cGFzcw==");
    EXPECT_EQ(u.getDesc(), "");
}

void checkConsumer(const DomainList &d)
{
    EtConsumerId c;
    ASSERT_TRUE(findDomain(d, c));
    EXPECT_EQ(c.getId(), 5);
    EXPECT_EQ(c.getDataChannelId(), 0);
}

const std::vector<MainRoadCase> &mainRoad()
{
    // Worked example for the login header: command 11001 is 2A F9; the body is 79 fixed bytes plus
    // 61 + 2 for the user element, 142 or 8E; sequence and protocol type cancel in the XOR, so the
    // check byte is 2A ^ F9 ^ 8E = 5D. A change to an element's text changes both the length and
    // the check byte of its row.
    static const std::vector<MainRoadCase> cases = {
        {"login",
         11001,
         1,
         0,
         [] { return DomainList{shared(userParam())}; },
         {kUserParam},
         "AF AF 00 01 00 01 00 00 00 00 2A F9 00 00 00 00 00 00 00 8E 00 00 5D 23",
         checkUser},
        {"keep-alive",
         11007,
         2,
         kSession,
         [] {
             EtSessionId s;
             s.setSessionId(kSession);
             return DomainList{shared(s)};
         },
         {"<SessionId SessionId=\"305419896\" />"},
         "AF AF 00 01 00 02 00 00 00 00 2A FF 12 34 56 78 00 00 00 74 00 00 AA 23",
         [](const DomainList &d) {
             EtSessionId s;
             ASSERT_TRUE(findDomain(d, s));
             EXPECT_EQ(s.getSessionId(), kSession);
         }},
        {"logout",
         11003,
         3,
         kSession,
         [] { return DomainList{shared(userParam())}; },
         {kUserParam},
         "AF AF 00 01 00 03 00 00 00 00 2A FB 12 34 56 78 00 00 00 8E 00 00 55 23",
         checkUser},
        {"summary",
         30541,
         4,
         kSession,
         [] {
             ChannelId c;
             c.setId(1);
             return DomainList{shared(c)};
         },
         {"<ChannelId Id=\"1\" />"},
         "AF AF 00 01 00 04 00 00 00 00 77 4D 12 34 56 78 00 00 00 65 00 00 52 23",
         [](const DomainList &d) {
             ChannelId c;
             ASSERT_TRUE(findDomain(d, c));
             EXPECT_EQ(c.getId(), 1);
         }},
        {"media channel",
         12005,
         5,
         0,
         [] {
             // Protocol stays at its defaults, which print as Type 1. The two elements add 21 + 2
             // and 23 + 2 bytes to the 79 fixed ones, 127 in all, the 7F in the header.
             PackFormat p;
             p.setMode(2);
             return DomainList{shared(Protocol()), shared(p)};
         },
         {"<Protocol Type=\"1\" />", "<PackFormat Mode=\"2\" />"},
         "AF AF 00 01 00 05 00 00 00 00 2E E5 00 00 00 00 00 00 00 7F 00 00 B0 23",
         [](const DomainList &d) {
             Protocol p;
             PackFormat f;
             ASSERT_TRUE(findDomain(d, p));
             ASSERT_TRUE(findDomain(d, f));
             EXPECT_EQ(p.getType(), 1);
             EXPECT_EQ(f.getMode(), 2);
             EXPECT_EQ(d.front()->getTypeId(), 1928); // element order kept
         }},
        {"stream request",
         13001,
         6,
         kSession,
         [] {
             // StreamId is left unset and still has to appear as "0", because unset fields are
             // printed too and count towards the payload length.
             VideoStreamParamReq r;
             r.setChannelId(1);
             r.setDataChannelId(7);
             r.setMode(2);
             return DomainList{shared(r)};
         },
         {"<VideoStreamParamReq ChannelId=\"1\" StreamId=\"0\" DataChannelId=\"7\" Mode=\"2\" />"},
         "AF AF 00 01 00 06 00 00 00 00 32 C9 12 34 56 78 00 00 00 9E 00 00 6A 23",
         [](const DomainList &d) {
             VideoStreamParamReq r;
             ASSERT_TRUE(findDomain(d, r));
             EXPECT_EQ(r.getChannelId(), 1);
             EXPECT_EQ(r.getDataChannelId(), 7);
             EXPECT_EQ(r.getMode(), 2);
         }},
        {"start",
         13003,
         7,
         kSession,
         [] { return DomainList{shared(consumer())}; },
         {kConsumer},
         "AF AF 00 01 00 07 00 00 00 00 32 CB 12 34 56 78 00 00 00 92 00 00 65 23",
         checkConsumer},
        {"key frame",
         13006,
         8,
         kSession,
         [] {
             EtMakeKeyFrame k;
             k.setCameraId(1);
             k.setConsumerId(5);
             return DomainList{shared(k)};
         },
         {"<MakeKeyFrame CameraId=\"1\" StreamId=\"0\" ConsumerId=\"5\" />"},
         "AF AF 00 01 00 08 00 00 00 00 32 CE 12 34 56 78 00 00 00 8A 00 00 77 23",
         [](const DomainList &d) {
             EtMakeKeyFrame k;
             ASSERT_TRUE(findDomain(d, k));
             EXPECT_EQ(k.getCameraId(), 1);
             EXPECT_EQ(k.getConsumerId(), 5);
         }},
        {"stop",
         13004,
         9,
         kSession,
         [] { return DomainList{shared(consumer())}; },
         {kConsumer},
         "AF AF 00 01 00 09 00 00 00 00 32 CC 12 34 56 78 00 00 00 92 00 00 6C 23",
         checkConsumer},
        {"close",
         13005,
         10,
         kSession,
         [] { return DomainList{shared(consumer())}; },
         {kConsumer},
         "AF AF 00 01 00 0A 00 00 00 00 32 CD 12 34 56 78 00 00 00 92 00 00 6E 23",
         checkConsumer},
    };
    return cases;
}

TEST(CommandMessageTest, MainRoadMessagesByteForByteAndBack)
{
    for (const MainRoadCase &c : mainRoad()) {
        SCOPED_TRACE(c.what);
        Bytes expected = hexBytes(c.head);
        const std::string text = body(c.elements);
        expected.insert(expected.end(), text.begin(), text.end());
        const Bytes built = build(c.commandId, c.sequence, c.sessionId, c.records());
        // Both sides are compared as strings, built from iterator ranges so that the zero bytes of
        // the header do not cut them short.
        EXPECT_EQ(std::string(built.begin(), built.end()), std::string(expected.begin(), expected.end()));

        SafePointer<CommandParam> parsed;
        // Parses the expected bytes, not the built ones, so an error that the builder and the
        // parser share cannot hide itself.
        ASSERT_TRUE(parse(expected, parsed));
        const auto &param = dynamic_cast<SDKCommandParam &>(*parsed);
        EXPECT_EQ(param.getHead().getCommandId(), c.commandId);
        EXPECT_EQ(param.getHead().getSequence(), c.sequence);
        EXPECT_EQ(param.getHead().getSessionId(), c.sessionId);
        EXPECT_EQ(param.getHead().getPayloadLength(), int32_t(text.size()));
        // Each expected element must come back as one record; none may be dropped or added on the
        // way.
        EXPECT_EQ(param.getDomains().size(), c.elements.size());
        c.check(param.getDomains());
    }
}

TEST(CommandMessageTest, PTZOperationMessageByteForByte)
{
    EtPTZOperation op;
    op.setPTZOperation("up");
    // This command carries a binary body instead of XML. It has 22 bytes, 16 in the header, and
    // the text "up" (75 70) follows a four-byte count of 2.
    const Bytes expected = hexBytes("AF AF 00 01 00 0B 00 00 00 00 36 B6 12 34 56 78 00 00 00 16 00 00 94 23 "
                                    "00 00 00 00 00 00 00 01 00 00 00 02 75 70 00 00 00 00 00 00 00 01");
    EXPECT_EQ(build(14006, 11, kSession, {shared(op)}), expected);
    SafePointer<CommandParam> parsed;
    ASSERT_TRUE(parse(expected, parsed));
    EtPTZOperation back;
    ASSERT_TRUE(findDomain(domainsOf(parsed), back));
    EXPECT_TRUE(back == op);
}

TEST(CommandMessageTest, ResultBodyAndEmptyBodySizes)
{
    EtResult ok;
    Bytes m = build(10000, 0, 0, {shared(ok)});
    // 24 header bytes, then 79 fixed body bytes plus 19 + 2 for the result element, which makes
    // 100. The assert also guards the step past the header on the next line.
    ASSERT_EQ(m.size(), 24u + 100u);
    EXPECT_EQ(std::string(m.begin() + 24, m.end()), body({"<Result Code=\"0\" />"}));
    m = build(10000, 0, 0, {});
    ASSERT_EQ(m.size(), 24u + 67u);
    EXPECT_EQ(std::string(m.begin() + 24, m.end()), body({}));

    DomainList records;
    ASSERT_TRUE(parseBody(body({"<Result Code=\"-501\" />"}), records));
    EtResult r;
    ASSERT_TRUE(findDomain(records, r));
    EXPECT_EQ(r.getCode(), -501);
}

TEST(CommandMessageTest, ListsAreNamedAfterTheirItemWithList)
{
    RecordList<EtResult> results(2);
    results[1].setCode(1);
    // The SafePointer in the record list on the next line takes over this pointer.
    auto *list = new DomainVectorContainer<EtResult>(results);
    // The list element is called ResultList, yet its items carry the type's name, EtResult. Items
    // sit one tab deeper than the list, which is why the expected strings bring a tab of their
    // own.
    const Bytes m = build(10000, 0, 0, {SafePointer<BaseDomain>(list)});
    EXPECT_EQ(std::string(m.begin() + 24, m.end()), body({"<ResultList>", "\t<EtResult Code=\"0\" />",
                                                          "\t<EtResult Code=\"1\" />", "</ResultList>"}));
    DomainList records;
    ASSERT_TRUE(parseBody(std::string(m.begin() + 24, m.end()), records));
    // Given a RecordList, findDomain() collects the items of the list element instead of looking
    // for a single record.
    RecordList<EtResult> back;
    ASSERT_TRUE(findDomain(records, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].getCode(), 1);
}

TEST(CommandMessageTest, ReplyBodiesAreReadLeniently)
{
    // Any root name, no Version, unknown elements skipped, order kept.
    DomainList records;
    ASSERT_TRUE(parseBody(
        kDecl + "<Reply>\n\t<NoSuchThing A=\"1\" />\n\t<Result Code=\"0\" />\n"
                "\t<Gadget><Result Code=\"3\" /></Gadget>\n\t<SessionId SessionId=\"42\" />\n</Reply>\n",
        records));
    // Two records and not three: the Result inside the unknown Gadget is skipped along with its
    // parent. The type ids then show that Result still comes before SessionId.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->getTypeId(), 801);
    EXPECT_EQ(records[1]->getTypeId(), 1023);

    // "ScheduleTime" belongs to the device record of that name, never to the protocol twin.
    records.clear();
    ASSERT_TRUE(parseBody(body({"<ScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"5\" />"}), records));
    for (const SafePointer<BaseDomain> &record : records)
        EXPECT_NE(record->getTypeId(), 805);

    // A known element whose strict mapper fails fails the whole body.
    records.clear();
    EXPECT_FALSE(
        parseBody(body({"<Result Code=\"0\" />", "<MotionDetectionStreamReq ConsumerId=\"1\" />"}), records));

    // Empty or broken text fails.
    records.clear();
    // Three kinds of unusable text: nothing at all, a tag that is never closed, and a declaration
    // without a root element.
    EXPECT_FALSE(parseBody("", records));
    EXPECT_FALSE(parseBody(kDecl + "<Parameters Version=\"1\">\n\t<Result Code=\"0\"\n", records));
    EXPECT_FALSE(parseBody(kDecl, records));
    // A UTF-8 lead byte right at the end of the text must not lead the XML reader past it.
    for (const char *tail : {"<A\xF0", "<A B=\"\xF0", "<\xF4", "<A\xE2\x82"})
        EXPECT_FALSE(parseBody(kDecl + "<Parameters Version=\"1\">\n\t" + tail, records)) << tail;
}

// A body nested deeper than the XML reader's limit fails the body without reaching TinyXML's
// recursion; the body's root counts as one level.
TEST(CommandMessageTest, DeeplyNestedBodiesFailWithoutACrash)
{
    // The Result comes before the nested elements, so a body that parses yields exactly one
    // record, however deep the rest goes.
    auto nestedBody = [](int levels) {
        std::string s = kDecl + "<Parameters Version=\"1\"><Result Code=\"0\" />";
        for (int i = 0; i < levels; ++i)
            s += "<a>";
        for (int i = 0; i < levels; ++i)
            s += "</a>";
        return s + "</Parameters>";
    };
    // The root uses up one level, so kMaxXmlNesting - 1 nested elements just reach the limit and
    // one more passes it. The million-level row would exhaust the stack if the text were read
    // recursively.
    const struct
    {
        int levels;
        bool parses;
    } cases[] = {{1000, true}, {kMaxXmlNesting - 1, true}, {kMaxXmlNesting, false}, {1000000, false}};
    for (const auto &c : cases) {
        DomainList records;
        EXPECT_EQ(c.parses, parseBody(nestedBody(c.levels), records)) << c.levels;
        // A refused body must hand over no records at all, not even the Result that stands ahead
        // of the nesting.
        EXPECT_EQ(c.parses ? 1u : 0u, records.size()) << c.levels;
    }
}

// What one reply body may take: its records hold at most a share of the pointer table the whole
// process shares (a device's 20,100 small records fail the body; the table keeps its room), and
// its tree at most the node bound (counted exactly: the declaration, Parameters and its Version,
// the Result and its Code, then the flood).
TEST(CommandMessageTest, ABodyTakesAtMostItsShareOfThePointerTableAndTheNodeBound)
{
    // One Result followed by n copies of the piece, so a flood of 999 results gives 1000 records.
    // The reserve counts two extra bytes a copy, for the tab and the line feed.
    auto flood = [](const std::string &piece, std::size_t n) {
        std::string s = kDecl + "<Parameters Version=\"1\">\n\t<Result Code=\"0\" />\n";
        s.reserve(s.size() + n * (piece.size() + 2));
        for (std::size_t i = 0; i < n; ++i)
            s += "\t" + piece + "\n";
        return s + "</Parameters>\n";
    };
    const std::size_t atNodeBound = std::size_t(kMaxXmlNodes) - 5;
    // An element holding a text counts as two nodes. With atNodeBound / 2 + 1 such elements the
    // total is past the bound by one or two nodes, whether the bound is odd or even. The row near
    // the share yields BodyShare - 7 records, the leading Result included.
    const struct
    {
        const char *what;
        std::string text;
        bool parses;
        std::size_t records;
    } cases[] = {
        {"1,000 results", flood("<Result Value=\"0\" />", 999), true, 1000},
        {"a share of results",
         flood("<Result Value=\"0\" />", std::size_t(SafePointerRegistry::BodyShare) - 8), true,
         std::size_t(SafePointerRegistry::BodyShare) - 7},
        {"5,000 results, past the share", flood("<Result Value=\"0\" />", 4999), false, 0},
        {"20,100 results", flood("<Result Value=\"0\" />", 20100), false, 0},
        {"tiny unknown elements at the node bound", flood("<a />", atNodeBound), true, 1},
        {"one past the node bound", flood("<a />", atNodeBound + 1), false, 0},
        {"unknown elements with a text each past it", flood("<a>t</a>", atNodeBound / 2 + 1), false, 0},
    };
    for (const auto &c : cases) {
        // Declared inside the loop, so the records of one row are released before the next row
        // starts and the rows do not add up in the shared table.
        DomainList records;
        EXPECT_EQ(c.parses, parseBody(c.text, records)) << c.what;
        if (c.parses) {
            EXPECT_EQ(c.records, records.size()) << c.what;
        }
    }
    // Beside them, this thread still registers as before.
    SafePointer<BaseDomain> after(new EtResult);
    EXPECT_NE(nullptr, after.entry());
}

// A reply of 480 KB whose declaration asks for UTF-8 through a zero entity and whose every end
// tag follows a UTF-8 lead byte: TinyXML would nest it 40,000 deep. It fails without a crash.
TEST(CommandMessageTest, ABodyNestedThroughItsReadingFailsWithoutACrash)
{
    // The byte F0 announces a four-byte UTF-8 character, so a reader that believes it swallows the
    // "</a" behind it and the element stays open.
    std::string s = "<?xml version=\"1.0\" encoding=\"&#0;\"?>\r\n<Parameters Version=\"1\"><Result Code=\"0\" />";
    for (int i = 0; i < 40000; ++i)
        s += "<a>\xf0</a>";
    // These end tags would close the 40,000 elements left open by the swallowed ones. Read byte by
    // byte, each element has already been closed, and they are surplus. With 8 bytes per element
    // above and 4 per end tag here, the text passes 480,000 bytes.
    for (int i = 0; i < 40000; ++i)
        s += "</a>";
    s += "</Parameters>";
    ASSERT_GT(s.size(), 480000u);
    DomainList records;
    EXPECT_FALSE(parseBody(s, records));
    EXPECT_TRUE(records.empty());
}

TEST(CommandMessageTest, AnEmptyXmlPayloadFailsTheMessage)
{
    SDKCommandHeadInfo head;
    head.setProtocolType(1);
    head.setCommandId(10000);
    uint8_t h[kCommandHeadLength];
    encodeHeadBytes(head, h);
    SafePointer<CommandParam> parsed;
    // The 24 header bytes are the whole message. The header itself is valid, so the failure comes
    // from the body, which has no XML to read.
    EXPECT_FALSE(parse(Bytes(h, h + 24), parsed));
}

TEST(CommandMessageTest, RecordsWithoutAnElementNameAreLeftOut)
{
    EtFileDataPack binaryOnly;
    // The nameless record comes first and must leave no trace, neither an empty element nor a
    // blank line, while the record after it is still printed.
    const Bytes m = build(10000, 0, 0, {shared(binaryOnly), shared(EtResult())});
    EXPECT_EQ(std::string(m.begin() + 24, m.end()), body({"<Result Code=\"0\" />"}));
}

TEST(CommandMessageTest, TraceRedactionHidesCredentials)
{
    // Covers both kinds of quotes and the attribute names that merely end in "Password"; Desc has
    // to stay readable.
    const std::string text = "<UserParam UserName=\"dXNlcg==\" Password='cGFzcw==' Desc=\"d\" />"
                             "<ChangePasswordReq OldPassword=\"a\" NewPassword=\"b\" />";
    const std::string shown = redactCredentials(text);
    EXPECT_EQ(shown, "<UserParam UserName=\"***\" Password='***' Desc=\"d\" />"
                     "<ChangePasswordReq OldPassword=\"***\" NewPassword=\"***\" />");
    // Without a closing quote, everything up to the end of the text is hidden, so a cut-off trace
    // does not show the start of a password. The next line shows that a plain Name attribute is
    // left alone, although UserName ends in the same word.
    EXPECT_EQ(redactCredentials("<A Password=\"unterminated"), "<A Password=\"***");
    EXPECT_EQ(redactCredentials("a=b Name=\"x\""), "a=b Name=\"x\"");
}

// Every body printed by the builder is well-formed XML as xmllint sees it.
TEST(CommandMessageTest, PrintedBodiesPassXmllint)
{
    // mkdtemp() writes the final name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char dir[] = "/tmp/vm_xmllint_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    int index = 0;
    std::vector<DomainList> bodies;
    for (const MainRoadCase &c : mainRoad())
        bodies.push_back(c.records());
    EtThermalOperation thermal;
    // The texts hold an ampersand, angle brackets and quotes, which xmllint rejects or misreads
    // unless the builder escapes them. The empty string below covers an item without content.
    thermal.setThermalOperationIdList({"a&b", "<c>", "\"q\""});
    EtStringList strings;
    strings.setStringList({"x", ""});
    bodies.push_back({shared(thermal), shared(strings), shared(EtResult())});
    bodies.push_back({});
    for (const DomainList &records : bodies) {
        const Bytes m = build(10000, 0, 0, records);
        // A failed build gives an empty vector, and the size minus 24 below would wrap round to a
        // huge count.
        ASSERT_GT(m.size(), 24u);
        const std::string path = std::string(dir) + "/body" + std::to_string(index++) + ".xml";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before xmllint opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(m.data() + 24), long(m.size() - 24));
        const std::string command = "xmllint --noout '" + path + "'";
        // xmllint must be installed: when the shell cannot find it, the status is not zero and the
        // test fails.
        EXPECT_EQ(std::system(command.c_str()), 0) << path;
        std::remove(path.c_str());
    }
    // rmdir() removes only an empty directory, which is why each file is deleted inside the loop.
    rmdir(dir);
}

} // namespace
