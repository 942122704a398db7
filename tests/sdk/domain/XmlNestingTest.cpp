// The nesting limit of received XML: deep texts are refused before TinyXML recurses into them
// (the body reader's side is in the protocol tests); the one-pass scan agrees with TinyXML's own
// reading where markup hides inside entities, quotes, comments, CDATA, declarations and UTF-8
// characters, for every way a text asks for its reading, and never counts fewer levels than
// TinyXML builds, on random texts.
#include "TinyXmlDepth.h"
#include "domain/XmlNesting.h"
#include "domain/DomainXmlNode.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <random>
#include <string>
#include <vector>

namespace {
std::string repeated(const std::string &piece, int n)
{
    std::string s;
    s.reserve(piece.size() * size_t(n));
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

std::string nested(int depth)
{
    return repeated("<a>", depth) + repeated("</a>", depth);
}

std::string padded(const std::string &text)
{
    return text + std::string(8, '\0');
}

int scanDepth(const std::string &text, int limit)
{
    const std::string p = padded(text);
    return xmlNestingDepth(p.c_str(), text.size(), limit, xmlReadsAsUtf8(p.c_str()));
}

// The element depth of what TinyXML built from text, read as the element handle has it read,
// or, with `ownChoice`, in the reading TinyXML would choose for itself.
int tinyXmlDepth(const std::string &text, bool ownChoice = false)
{
    TiXmlDocument document;
    const std::string p = padded(text);
    TiXmlEncoding reading = xmlReadsAsUtf8(p.c_str()) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
    if (ownChoice)
        reading = TIXML_DEFAULT_ENCODING;
    document.Parse(p.c_str(), nullptr, reading);
    return tinyXmlTreeDepth(document);
}

// The nodes TinyXML built from text, read as the element handle has it read.
long long tinyXmlNodes(const std::string &text)
{
    TiXmlDocument document;
    const std::string p = padded(text);
    document.Parse(p.c_str(), nullptr,
                   xmlReadsAsUtf8(p.c_str()) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    return tinyXmlNodeCount(document);
}

// The nodes the scan counts, unbounded.
long long scanNodes(const std::string &text)
{
    const std::string p = padded(text);
    long long nodes = 0;
    xmlParseWork(p.c_str(), text.size(), xmlReadsAsUtf8(p.c_str()), nullptr, &nodes);
    return nodes;
}

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

TEST(XmlNestingTest, DeepTextsAreRefusedBeforeTheParse)
{
    struct Case
    {
        const char *what;
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {"1,000 levels", nested(1000), true},
        {"the limit", nested(kMaxXmlNesting), true},
        {"one above the limit", nested(kMaxXmlNesting + 1), false},
        {"1,000,000 levels", nested(1000000), false},
        {"1,000,000 start tags never closed", repeated("<a>", 1000000), false},
        {"1,000,000 levels with attributes", repeated("<a b=\"1\">", 1000000) + repeated("</a>", 1000000),
         false},
        {"siblings are no nesting", "<r>" + repeated("<a/>", 100000) + "</r>", true},
        // Every node costs the parse its depth: 1,000 levels, then siblings at the bottom.
        {"2,000 elements 1,000 deep", nested(1000).insert(3000, repeated("<b/>", 2000)), true},
        {"20,000 elements 1,000 deep", nested(1000).insert(3000, repeated("<b/>", 20000)), false},
        {"20,000 comments 1,000 deep", nested(1000).insert(3000, repeated("<!---->", 20000)), false},
    };
    for (const Case &c : cases) {
        SafePointer<DomainXmlNode> node;
        EXPECT_EQ(c.parses, DomainXmlNode::parse(c.text, node)) << c.what;
    }
}

// Each piece opens one element and hides an end tag where TinyXML does not read one; piece x n
// then n end tags nest n deep for TinyXML. The scan must see the same n: at the limit the text
// parses, one above it is refused. The reading rows cover every way a text asks for UTF-8 or for
// one byte a character; all but the last two get the reading TinyXML would choose for itself.
TEST(XmlNestingTest, HiddenEndTagsCountAsTinyXmlReadsThem)
{
    // Under UTF-8 the lead byte swallows the end tag; under one byte a character it does not.
    const std::string utf8Piece = "<a>\xf0</a>";
    const std::string oneBytePiece = "<b/><a>\xf0</a><a>";
    struct Case
    {
        const char *what;
        std::string head;  // before the pieces
        std::string piece; // opens one level
        int nests;         // levels one piece opens for TinyXML
        bool ownChoice = true; // TinyXML on its own reads the text the same way
    };
    const Case cases[] = {
        {"plain", "", "<a>", 1},
        {"hex entity reaching over an end tag", "", "<a>&#x</a>x;", 1},
        {"decimal entity reaching over an end tag", "", "<a>&#</a>#7;", 1},
        {"entities that check", "", "<a>&#x41;&#65;&lt;&nope;", 1},
        {"end tag in double quotes", "", "<a b=\"</a>\">", 1},
        {"end tag in single quotes", "", "<a b='</a>'>", 1},
        {"end tag in a comment", "", "<a><!-- </a> -->", 1},
        {"end tag in CDATA", "", "<a><![CDATA[</a>]]>", 1},
        {"end tag in an inner declaration", "", "<a><?xml version=\"</a>\"?>", 1},
        {"end tag in an unknown tag", "", "<a><! </a>", 1},
        {"a byte from 0xF5 steps one byte", kDecl, "<a>\xf5</a><a>", 1},
        {"byte order mark before a name", kDecl,
         "<\xef\xbb\xbf"
         "a>",
         1},
        {"two levels a piece", "", "<a><b x='1' y=\"2\">text &amp; more<!-- c -->", 2},
        // The readings.
        {"UTF-8 by a declaration naming it", kDecl, utf8Piece, 1},
        {"UTF-8 by a byte order mark", "\xef\xbb\xbf", "<a>\xe0</a>", 1},
        {"UTF-8 by a byte order mark before a declaration naming GB2312",
         "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"GB2312\"?>", utf8Piece, 1},
        {"UTF-8 by a declaration without encoding", "<?xml version=\"1.0\"?>", "<a>\xf3</a>", 1},
        {"UTF-8 by \"utf8\" unquoted", "<?XML Encoding=utf8?>", utf8Piece, 1},
        {"UTF-8 by an encoding spelled with an entity", "<?xml encoding=\"&#85;TF-8\"?>", "<a>\xf3</a>", 1},
        {"UTF-8 by an encoding whose first character is a zero entity",
         "<?xml version=\"1.0\" encoding=\"&#0;latin1\"?>", utf8Piece, 1},
        {"UTF-8 by an encoding whose entity wraps to zero", "<?xml encoding=\"&#256;GB2312\"?>", utf8Piece, 1},
        {"UTF-8 by an encoding of an empty hex entity", "<?xml encoding='&#x;'?>", utf8Piece, 1},
        {"UTF-8 by the last of two encodings", "<?xml encoding=\"GB2312\" encoding=\"UTF-8\"?>", utf8Piece, 1},
        {"one byte a character under GB2312", "<?xml version=\"1.0\" encoding=\"GB2312\"?>", oneBytePiece, 1},
        {"one byte a character by the last of two encodings",
         "<?xml encoding=\"UTF-8\" encoding=\"GB2312\"?>", oneBytePiece, 1},
        {"one byte a character without a declaration", "", oneBytePiece, 1},
        {"one byte a character by an encoding behind a lead byte", "<?xml encoding=\"\xf0UTF-8\"?>", oneBytePiece,
         1},
        {"one byte a character: a declaration after a comment is not read", "<!-- c --><?xml version=\"1.0\"?>",
         oneBytePiece, 1, false},
        {"one byte a character: a declaration after an element is not read", "<z/>\n<?xml version=\"1.0\"?>",
         oneBytePiece, 1, false},
    };
    for (const Case &c : cases) {
        const int n = kMaxXmlNesting / c.nests;
        std::string closes;
        for (int i = 0; i < n; ++i)
            closes += c.nests == 2 ? "</b></a>" : "</a>";
        const std::string atLimit = c.head + repeated(c.piece, n) + closes;
        EXPECT_EQ(tinyXmlDepth(atLimit), n * c.nests) << c.what << ": the case itself";
        if (c.ownChoice)
            EXPECT_EQ(tinyXmlDepth(atLimit, true), n * c.nests) << c.what << ": TinyXML's own reading";
        else
            EXPECT_NE(tinyXmlDepth(atLimit, true), n * c.nests) << c.what << ": TinyXML's own reading";
        EXPECT_EQ(scanDepth(atLimit, 100000), n * c.nests) << c.what;
        SafePointer<DomainXmlNode> node;
        EXPECT_TRUE(DomainXmlNode::parse(atLimit, node)) << c.what << " at the limit";
        const std::string above =
            c.head + repeated(c.piece, n + 1) + closes + (c.nests == 2 ? "</b></a>" : "</a>");
        EXPECT_FALSE(DomainXmlNode::parse(above, node)) << c.what << " above the limit";
    }
}

// A reply of 480 KB whose declaration asks for UTF-8 through a zero entity, with a UTF-8 lead
// byte before every end tag: 40,000 levels for TinyXML. Refused, without a crash.
TEST(XmlNestingTest, ALargeReplyThatNestsThroughItsReadingIsRefused)
{
    const std::string reply = "<?xml version=\"1.0\" encoding=\"&#0;\"?>" + repeated("<a>\xf0</a>", 40000) +
                              repeated("</a>", 40000);
    ASSERT_GT(reply.size(), 480000u);
    EXPECT_GT(scanDepth(reply, kMaxXmlNesting), kMaxXmlNesting);
    SafePointer<DomainXmlNode> node;
    EXPECT_FALSE(DomainXmlNode::parse(reply, node));
}

// Random texts from XML's pieces and stray bytes: the scan never counts fewer levels than
// TinyXML builds.
TEST(XmlNestingTest, ScanNeverCountsFewerLevelsThanTinyXmlBuilds)
{
    const std::vector<std::string> pieces = {
        "<a>",
        "<a>",
        "<a>",
        "<b>",
        "<a b='1'>",
        "</a>",
        "<b ",
        "</b>",
        ">",
        "/>",
        " x=\"",
        " y='",
        "\"",
        "'",
        "=",
        " ",
        "\n",
        "&#x",
        "&#",
        ";",
        "x",
        "#",
        "&amp;",
        "&",
        "<!--",
        "-->",
        "<![CDATA[",
        "]]>",
        "<!",
        "<?xml ",
        "?>",
        "encoding=\"UTF-8\"",
        "encoding='latin1'",
        "encoding=\"&#0;\"",
        "encoding=utf8",
        "version=\"1\"",
        "\xef\xbb\xbf",
        "\xf0",
        "\xe2",
        "\xc3",
        "\xf7",
        "t",
        "1",
        "<",
        "</",
        "<_",
        "<\x80",
        std::string(1, '\0'),
    };
    std::mt19937 random(52);
    int checked = 0, deep = 0, exact = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = int(random() % 60) + 1;
        for (int i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        const int built = tinyXmlDepth(text);
        ASSERT_GE(scanDepth(text, 100000), built) << "text: " << testing::PrintToString(text);
        const long long nodes = tinyXmlNodes(text);
        ASSERT_GE(scanNodes(text), nodes) << "text: " << testing::PrintToString(text);
        exact += scanNodes(text) == nodes ? 1 : 0;
        ++checked;
        deep += built > 1 ? 1 : 0;
    }
    // The texts reach nesting, so the comparison means something; and the node count is the
    // parse's own wherever the scan can follow it.
    EXPECT_GT(deep, checked / 20);
    EXPECT_GT(exact, checked / 4);
}

// The node bound: a text of as many nodes as it allows (elements, attributes, texts, comments,
// CDATA and declarations, as TinyXML builds them) parses, one node more is refused before the
// parse, and the scan's count is what TinyXML builds.
TEST(XmlNestingTest, TextsPastTheNodeBoundAreRefusedBeforeTheParse)
{
    const long long n = kMaxXmlNodes;
    const struct
    {
        const char *what;
        std::string piece; // repeated inside one root
        long long nodesEach;
    } cases[] = {
        {"empty elements", "<a/>", 1},           {"elements with two attributes", "<a b='1' c=\"2\"/>", 3},
        {"elements with a text", "<a>t</a>", 2}, {"comments", "<!-- c -->", 1},
        {"CDATA", "<![CDATA[c]]>", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const long long fit = (n - 1) / c.nodesEach; // the root is one
        const std::string at = "<r>" + repeated(c.piece, int(fit)) + "</r>";
        EXPECT_EQ(scanNodes(at), 1 + fit * c.nodesEach);
        EXPECT_EQ(tinyXmlNodes(at), 1 + fit * c.nodesEach);
        SafePointer<DomainXmlNode> node;
        EXPECT_TRUE(DomainXmlNode::parse(at, node));
        const std::string past = "<r>" + repeated(c.piece, int(fit + 1)) + "</r>";
        EXPECT_GT(scanDepth(past, kMaxXmlNesting), kMaxXmlNesting);
        EXPECT_FALSE(DomainXmlNode::parse(past, node));
    }
    // A broken text the scan cannot follow is held to the most nodes its bytes could build.
    const std::string broken = "<r>" + repeated("<a/>", int(n / 2)) + "<b";
    EXPECT_GT(scanDepth(broken, kMaxXmlNesting), kMaxXmlNesting);
}
} // namespace
