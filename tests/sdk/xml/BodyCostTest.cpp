// What a received body may cost the XML reader: every shape of text (attributes, long names and
// values, entities, text runs, siblings, nesting, markup that hides them, other encodings), at
// the largest size the cost bound lets through and far beyond it, parses or is refused within a
// time line; the largest realistic bodies the mappers write still read whole.
#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/DomainXmlNode.h"
#include "domain/XmlNesting.h"
#include "protocol/SDKNormalXmlBodyParser.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <time.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// A generous functional line (stretched in the sanitizer lanes) in CPU time of this thread, so that a
// loaded machine does not move it: a parse that costs more per byte than reading the text is far
// over it (one element of 80,000 attributes took 26 s).
double lineMs(std::size_t bytes)
{
    return (2000 + 1000 * double(bytes) / (1024 * 1024)) * vmtest::kSanitizerSlowdown;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string repeated(const std::string &piece, std::size_t n)
{
    std::string s;
    s.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        s += piece;
    return s;
}

std::string attributes(std::size_t n, const std::string &prefix = "a")
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += " " + prefix + std::to_string(i) + "=\"" + std::to_string(i % 10) + "\"";
    return s;
}

std::string utf16(const std::string &text)
{
    std::string s = "\xff\xfe";
    for (char c : text)
        s += std::string(1, c) + '\0';
    return s;
}

// Whether the reader's guard lets the text through to the parse.
bool admitted(const std::string &text)
{
    const std::string padded = text + std::string(8, '\0');
    return xmlNestingDepth(padded.c_str(), text.size(), kMaxXmlNesting, xmlReadsAsUtf8(padded.c_str())) <=
           kMaxXmlNesting;
}

struct Timed
{
    bool parsed;
    double ms;
};

Timed timedParse(const std::string &text)
{
    const double start = cpuMs();
    bool parsed = false;
    {
        SafePointer<DomainXmlNode> node;
        parsed = DomainXmlNode::parse(text, node);
    } // the tree's deletion counts too
    return {parsed, cpuMs() - start};
}

// Shapes whose cost grows faster than their text: the largest n the guard admits parses, n = `far`
// (where the parse without the bound took seconds) is refused, both within the line; the admitted
// n is at least `atLeast`, room for real bodies.
TEST(BodyCostTest, ShapesAtTheBoundParseAndBeyondItAreRefusedInTime)
{
    struct Case
    {
        const char *what;
        std::function<std::string(std::size_t)> text;
        std::size_t atLeast, far;
    };
    const std::string deep = repeated("<a>", 1000), undeep = repeated("</a>", 1000);
    const std::string longName = std::string(200, 'n');
    const Case cases[] = {
        {"attributes of one element", [](std::size_t n) { return "<e" + attributes(n) + "/>"; }, 2000, 80000},
        {"attributes with long shared names",
         [&](std::size_t n) { return "<e" + attributes(n, longName) + "/>"; }, 1000, 20000},
        {"attributes behind quoted '>' and '/>'",
         [](std::size_t n) { return "<e x=\">\" y='/>'" + attributes(n) + "/>"; }, 2000, 80000},
        {"attributes under a byte order mark and a declaration",
         [](std::size_t n) { return "\xef\xbb\xbf" + kDecl + "<e" + attributes(n) + "/>"; }, 2000, 80000},
        {"attributes behind a comment, CDATA and an instruction",
         [](std::size_t n) {
             return "<r><!-- <e> --><![CDATA[<e>]]><?pi <e>?><e" + attributes(n) + "/></r>";
         },
         2000, 80000},
        {"attributes of a large body's last element",
         [](std::size_t n) {
             return kDecl + "<Parameters Version=\"1\">" + repeated("<Result Code=\"0\" />", 50000) + "<e" +
                    attributes(n) + "/></Parameters>";
         },
         2000, 80000},
        {"elements 1,000 deep", [&](std::size_t n) { return deep + repeated("<b/>", n) + undeep; }, 1000,
         200000},
        {"elements with attributes 1,000 deep",
         [&](std::size_t n) { return deep + repeated("<b c='1' d=\"2\"/>", n) + undeep; }, 1000, 200000},
        {"text between elements 1,000 deep",
         [&](std::size_t n) { return deep + repeated("t<b/>", n) + undeep; }, 1000, 200000},
        {"comments 1,000 deep", [&](std::size_t n) { return deep + repeated("<!-- c -->", n) + undeep; },
         1000, 200000},
        {"CDATA 1,000 deep", [&](std::size_t n) { return deep + repeated("<![CDATA[c]]>", n) + undeep; },
         1000, 200000},
        {"instructions 1,000 deep", [&](std::size_t n) { return deep + repeated("<?pi?>", n) + undeep; },
         1000, 200000},
    };
    for (const Case &c : cases) {
        // The largest admitted n: admitted(lo), not admitted(hi).
        std::size_t lo = 1, hi = 64;
        ASSERT_TRUE(admitted(c.text(lo))) << c.what;
        for (; admitted(c.text(hi)); hi *= 2) {
            lo = hi;
            ASSERT_LT(hi, c.far) << c.what << ": never refused";
        }
        while (hi - lo > 1) {
            const std::size_t mid = lo + (hi - lo) / 2;
            (admitted(c.text(mid)) ? lo : hi) = mid;
        }
        EXPECT_GE(lo, c.atLeast) << c.what;
        EXPECT_LT(lo, c.far) << c.what;
        const std::string near = c.text(lo);
        const Timed atBound = timedParse(near);
        EXPECT_TRUE(atBound.parsed) << c.what << " at " << lo;
        EXPECT_LT(atBound.ms, lineMs(near.size())) << c.what << " at " << lo;
        const std::string beyond = c.text(c.far);
        const Timed farOut = timedParse(beyond);
        EXPECT_FALSE(farOut.parsed) << c.what << " at " << c.far;
        EXPECT_LT(farOut.ms, lineMs(beyond.size())) << c.what << " at " << c.far;
    }
}

// Shapes whose cost grows with their text, and markup the guard must not count: a few MiB of
// each parses (or, in another encoding, fails) within the line.
TEST(BodyCostTest, LinearShapesAndHiddenMarkupParseInTime)
{
    constexpr std::size_t kMiB = 1024 * 1024;
    struct Case
    {
        const char *what;
        std::string text;
        bool parses;
    };
    const std::string manyAttributes = attributes(80000);
    const Case cases[] = {
        {"a long text run", "<e>" + std::string(2 * kMiB, 't') + "</e>", true},
        {"words and blanks", "<e>" + repeated("word \n\t", 2 * kMiB / 7) + "</e>", true},
        {"entities in text", "<e>" + repeated("&amp;&#x41;&#65;&lt;&quot;", 2 * kMiB / 26) + "</e>", true},
        {"entities in a value", "<e v=\"" + repeated("&amp;&#x41;&#65;", 2 * kMiB / 16) + "\"/>", true},
        {"a long value", "<e v='" + std::string(2 * kMiB, 'v') + "'/>", true},
        {"a long element name", "<" + std::string(2 * kMiB, 'n') + "></" + std::string(2 * kMiB, 'n') + ">",
         true},
        {"a long attribute name", "<e " + std::string(2 * kMiB, 'n') + "=\"1\"/>", true},
        // As many as the node bound lets through, with their parent.
        {"tiny siblings", "<r>" + repeated("<a/>", std::size_t(kMaxXmlNodes) - 1) + "</r>", true},
        {"siblings with attributes", "<r>" + repeated("<a b=\"1\" c='2'/>", 2 * kMiB / 16) + "</r>", true},
        {"a long comment", "<r><!--" + std::string(2 * kMiB, 'c') + "--></r>", true},
        {"a long CDATA", "<r><![CDATA[" + std::string(2 * kMiB, 'c') + "]]></r>", true},
        // 80,000 attributes the parse never sees as attributes cost nothing to count.
        {"attributes in a comment", "<r><!--<e" + manyAttributes + "/>--></r>", true},
        {"attributes in CDATA", "<r><![CDATA[<e" + manyAttributes + "/>]]></r>", true},
        {"attributes in a value", "<r v='<e" + manyAttributes + "/>'/>", true},
        {"attributes in a declaration", "<?xml version=\"1.0\"" + manyAttributes + "?><r/>", true},
        // TinyXML reads these one byte a character and stops at the first zero byte.
        {"attributes in UTF-16", utf16("<e" + manyAttributes + "/>"), false},
        {"attributes in UTF-16 behind a declaration", utf16(kDecl + "<e" + manyAttributes + "/>"), false},
    };
    for (const Case &c : cases) {
        const Timed t = timedParse(c.text);
        EXPECT_EQ(c.parses, t.parsed) << c.what;
        EXPECT_LT(t.ms, lineMs(c.text.size())) << c.what;
    }
}

// A broken text the guard cannot follow is held to the dearest work its bytes could hold: an
// unclosed element of 80,000 attributes fails in time.
TEST(BodyCostTest, ABrokenTextOfManyAttributesFailsInTime)
{
    for (const std::string &text : {"<e" + attributes(80000), "<r><e" + attributes(80000) + "></r>",
                                    "<e" + attributes(80000) + " x=\"&#x1g;\"/>"}) {
        const Timed t = timedParse(text);
        EXPECT_FALSE(t.parsed);
        EXPECT_LT(t.ms, lineMs(text.size()));
    }
}

// The records the mappers write, each with its defaults, with its element name and list name.
struct Written
{
    std::string name, listName;
    SafePointer<DomainXmlNode> node;
    std::string text;
};

std::vector<Written> everyRecord()
{
    std::vector<Written> out;
    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g) {
        for (std::size_t i = 0; i < kDomainXmlCatalogueGroups[g]->size; ++i) {
            const DomainCatalogueRow *row =
                findDomainCatalogueRow(kDomainXmlCatalogueGroups[g]->rows[i].typeId);
            if (row == nullptr || !row->byName)
                continue;
            std::unique_ptr<BaseDomain> record(row->ops().create());
            SafePointer<DomainXmlNode> node;
            if (!DomainXmlFactory::domainToXmlNode(row->name, record.get(), node))
                continue;
            std::string text;
            DomainXmlNode::print(node, text);
            out.push_back(
                {row->name, row->listName ? row->listName : std::string(row->name) + "List", node, text});
        }
    }
    return out;
}

std::string body(const std::vector<SafePointer<DomainXmlNode>> &children)
{
    SafePointer<DomainXmlNode> root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    for (const SafePointer<DomainXmlNode> &child : children)
        root->addChildNode(child);
    std::string text;
    DomainXmlNode::print(root, text);
    return kDecl + text;
}

bool readBody(const std::string &text, DomainList &records, double &ms)
{
    ByteBuffer payload;
    if (!payload.alloc(int(text.size()) + 1) || !payload.append(text.data(), unsigned(text.size())))
        return false;
    const double start = cpuMs();
    const bool read = SDKNormalXmlBodyParser().parseCommandBody(payload, records);
    ms = cpuMs() - start;
    return read;
}

std::size_t attributeCount(const std::string &text)
{
    std::size_t n = 0;
    for (std::size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2))
        ++n;
    return n;
}

// The largest bodies a device sends are lists of records and records of many attributes: every
// record in one body, the largest record as a list of 2,000 and the record of most attributes
// with 500 more (attributes a newer device adds) read whole through the body reader, in time.
TEST(BodyCostTest, TheLargestRealisticBodiesStillRead)
{
    const std::vector<Written> records = everyRecord();
    ASSERT_GT(records.size(), 400u);
    const Written *largest = &records[0], *widest = &records[0];
    std::vector<SafePointer<DomainXmlNode>> all;
    for (const Written &w : records) {
        all.push_back(w.node);
        if (w.text.size() > largest->text.size())
            largest = &w;
        if (attributeCount(w.text) > attributeCount(widest->text))
            widest = &w;
    }

    SafePointer<DomainXmlNode> list(new DomainXmlNode(largest->listName));
    for (int i = 0; i < 2000; ++i)
        list->addChildNode(largest->node);
    SafePointer<DomainXmlNode> wide(new DomainXmlNode(*widest->node));
    for (int i = 0; i < 500; ++i)
        wide->setProperty("Extra" + std::to_string(i), i);

    struct Case
    {
        std::string what;
        std::string text;
        std::size_t records; // top-level records read
        std::size_t items;   // items of the first record when it is a list, else 0
    };
    const Case cases[] = {
        {"every record", body(all), records.size(), 0},
        {"2,000 of " + largest->name, body({list}), 1, 2000},
        {widest->name + " with 500 more attributes", body({wide}), 1, 0},
    };
    for (const Case &c : cases) {
        DomainList read;
        double ms = 0;
        ASSERT_TRUE(readBody(c.text, read, ms)) << c.what;
        EXPECT_EQ(c.records, read.size()) << c.what;
        if (c.items != 0) {
            ASSERT_FALSE(read.empty()) << c.what;
            const RecordListCore *items = domainContainerItems(*read[0]);
            ASSERT_NE(items, nullptr) << c.what;
            EXPECT_EQ(c.items, items->size()) << c.what;
        }
        EXPECT_LT(ms, lineMs(c.text.size())) << c.what;
    }
}
} // namespace
