// The nesting limit of received XML: deep texts are refused before TinyXML recurses into them
// (the body reader's side is in the protocol tests); the one-pass scan agrees with TinyXML's own
// reading where markup hides inside entities, quotes, comments, CDATA, declarations and UTF-8
// characters, and never counts fewer levels than TinyXML builds, on random texts.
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

int scanDepth(const std::string &text, int limit)
{
    const std::string padded = text + std::string(8, '\0');
    return xmlNestingDepth(padded.c_str(), text.size(), limit);
}

// The element depth of what TinyXML built (it links every element it entered, also when the
// parse fails), walked without recursion.
int tinyXmlDepth(const std::string &text)
{
    TiXmlDocument document;
    const std::string padded = text + std::string(8, '\0');
    document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    int deepest = 0, depth = 0;
    const TiXmlNode *node = document.FirstChild();
    while (node != nullptr) {
        if (node->ToElement() != nullptr)
            deepest = std::max(deepest, depth + 1);
        if (node->ToElement() != nullptr && node->FirstChild() != nullptr) {
            ++depth;
            node = node->FirstChild();
            continue;
        }
        while (node != nullptr && node->NextSibling() == nullptr) {
            node = node->Parent();
            if (node == &document)
                node = nullptr;
            else if (node != nullptr)
                --depth;
        }
        if (node != nullptr)
            node = node->NextSibling();
    }
    return deepest;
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
    };
    for (const Case &c : cases) {
        SafePointer<DomainXmlNode> node;
        EXPECT_EQ(c.parses, DomainXmlNode::parse(c.text, node)) << c.what;
    }
}

// Each piece opens one element and hides an end tag where TinyXML does not read one; piece x n
// then n end tags nest n deep for TinyXML. The scan must see the same n: at the limit the text
// parses, one above it is refused.
TEST(XmlNestingTest, HiddenEndTagsCountAsTinyXmlReadsThem)
{
    struct Case
    {
        const char *what;
        std::string head;  // before the pieces
        std::string piece; // opens one level
        int nests;         // levels one piece opens for TinyXML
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
        {"UTF-8 character stepping over an end tag", kDecl, "<a>\xf0</a>", 1},
        {"UTF-8 selected by a byte order mark", "\xef\xbb\xbf", "<a>\xe0</a>", 1},
        {"UTF-8 selected by a declaration without encoding", "<?xml version=\"1.0\"?>", "<a>\xf3</a>", 1},
        {"UTF-8 selected through an entity", "<?xml encoding=\"&#85;TF-8\"?>", "<a>\xf3</a>", 1},
        {"one byte a character under GB2312: the end tag closes",
         "<?xml version=\"1.0\" encoding=\"GB2312\"?>", "<b/><a>\xf0</a><a>", 1},
        {"a byte from 0xF5 steps one byte", kDecl, "<a>\xf5</a><a>", 1},
        {"byte order mark before a name", kDecl,
         "<\xef\xbb\xbf"
         "a>",
         1},
        {"two levels a piece", "", "<a><b x='1' y=\"2\">text &amp; more<!-- c -->", 2},
    };
    for (const Case &c : cases) {
        const int n = kMaxXmlNesting / c.nests;
        std::string closes;
        for (int i = 0; i < n; ++i)
            closes += c.nests == 2 ? "</b></a>" : "</a>";
        const std::string atLimit = c.head + repeated(c.piece, n) + closes;
        EXPECT_EQ(tinyXmlDepth(atLimit), n * c.nests) << c.what << ": the case itself";
        EXPECT_EQ(scanDepth(atLimit, 100000), n * c.nests) << c.what;
        SafePointer<DomainXmlNode> node;
        EXPECT_TRUE(DomainXmlNode::parse(atLimit, node)) << c.what << " at the limit";
        const std::string above =
            c.head + repeated(c.piece, n + 1) + closes + (c.nests == 2 ? "</b></a>" : "</a>");
        EXPECT_FALSE(DomainXmlNode::parse(above, node)) << c.what << " above the limit";
    }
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
    int checked = 0, deep = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = int(random() % 60) + 1;
        for (int i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        const int built = tinyXmlDepth(text);
        ASSERT_GE(scanDepth(text, 100000), built) << "text: " << testing::PrintToString(text);
        ++checked;
        deep += built > 1 ? 1 : 0;
    }
    // The texts reach nesting, so the comparison means something.
    EXPECT_GT(deep, checked / 20);
}
} // namespace
