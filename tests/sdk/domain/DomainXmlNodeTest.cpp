#include "domain/DomainXmlNode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
using Node = SafePointer<DomainXmlNode>;

Node makeNode(const char *name)
{
    return Node(new DomainXmlNode(name));
}

std::string printed(const Node &node)
{
    std::string text;
    EXPECT_TRUE(DomainXmlNode::print(node, text));
    return text;
}

// Runs the real xmllint over the text; true when it reports the text well-formed.
bool xmllintAccepts(const std::string &text)
{
    char path[] = "/tmp/domainxmlnodeXXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    const std::string command = std::string("xmllint --noout ") + path + " 2>/dev/null";
    const int status = std::system(command.c_str());
    std::remove(path);
    return status == 0;
}
} // namespace

TEST(DomainXmlNodeTest, PrintsTabIndentedWithEmptyElementTags)
{
    Node root = makeNode("Parameters");
    root->setProperty("Version", 1);
    Node result = makeNode("Result");
    result->setProperty("Code", 0);
    root->addChildNode(result);
    EXPECT_EQ(printed(root), "<Parameters Version=\"1\">\n\t<Result Code=\"0\" />\n</Parameters>\n");

    EXPECT_EQ(printed(makeNode("Empty")), "<Empty />\n");

    Node deep = makeNode("A");
    Node b = makeNode("B");
    Node c = makeNode("C");
    c->setProperty("Text", "x<y & \"z\"");
    b->addChildNode(c);
    deep->addChildNode(b);
    const std::string text = printed(deep);
    EXPECT_EQ(text, "<A>\n\t<B>\n\t\t<C Text='x&lt;y &amp; &quot;z&quot;' />\n\t</B>\n</A>\n");
    EXPECT_TRUE(xmllintAccepts(text));

    Node none;
    std::string out;
    EXPECT_THROW(DomainXmlNode::print(none, out), ZQRuntimeError);
}

TEST(DomainXmlNodeTest, AttributesKeepTheirFirstPlace)
{
    Node node = makeNode("R");
    node->setProperty("A", 1);
    node->setProperty("B", true);
    node->setProperty("A", 2);
    node->setProperty("C", 0.5f);
    node->setProperty("D", 1.0);
    node->setProperty(std::string("E"), std::string("t"));
    EXPECT_EQ(printed(node), "<R A=\"2\" B=\"true\" C=\"0.500000\" D=\"1.000000\" E=\"t\" />\n");

    // Huge values stay bounded and exact.
    node->setProperty("F", 1e300);
    std::string huge;
    ASSERT_TRUE(node->getProperty("F", huge));
    EXPECT_EQ(huge.size(), 301u + 7u);
    EXPECT_EQ(huge.substr(0, 4), "1000");
}

TEST(DomainXmlNodeTest, GettersByValueType)
{
    Node node = makeNode("R");
    struct IntCase
    {
        const char *text;
        int expected;
    };
    const IntCase ints[] = {{"12abc", 12},
                            {"abc", 0},
                            {" -7", -7},
                            {"+5", 5},
                            {"", 0},
                            {"99999999999", 2147483647},
                            {"-99999999999", -2147483647 - 1}};
    for (const IntCase &c : ints) {
        node->setProperty("I", c.text);
        int value = 42;
        EXPECT_TRUE(node->getProperty("I", value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    int missing = 42;
    EXPECT_FALSE(node->getProperty("Nope", missing));
    EXPECT_EQ(missing, 0);

    float f = 3.0f;
    node->setProperty("F", "abc");
    EXPECT_TRUE(node->getProperty("F", f));
    EXPECT_EQ(f, 3.0f);
    node->setProperty("F", "1.5x");
    EXPECT_TRUE(node->getProperty("F", f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_FALSE(node->getProperty("Nope", f));
    EXPECT_EQ(f, 1.5f);
    double d = 2.0;
    node->setProperty("D", "-0.25");
    EXPECT_TRUE(node->getProperty("D", d));
    EXPECT_EQ(d, -0.25);

    struct BoolCase
    {
        const char *text;
        bool before;
        bool expected;
    };
    const BoolCase bools[] = {
        {"TRUE", false, true}, {"False", true, false}, {"1", true, true}, {"1", false, false}};
    for (const BoolCase &c : bools) {
        node->setProperty("B", c.text);
        bool value = c.before;
        EXPECT_TRUE(node->getProperty("B", value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    std::string text = "kept";
    EXPECT_FALSE(node->getProperty("Nope", text));
    EXPECT_EQ(text, "kept");
}

TEST(DomainXmlNodeTest, ChildLookupsCopyAndMatchNamesExactly)
{
    Node parsed;
    ASSERT_TRUE(DomainXmlNode::parse("<P><A n=\"1\"/>text<B/><!-- c --><A n=\"2\"/></P>", parsed));
    Node a;
    EXPECT_FALSE(parsed->getConfigNode("a", a));
    EXPECT_EQ(a.get(), nullptr);
    ASSERT_TRUE(parsed->getConfigNode("A", a));
    int n = 0;
    a->getProperty("n", n);
    EXPECT_EQ(n, 1);

    DomainXmlNodeList list(1, makeNode("kept"));
    ASSERT_TRUE(parsed->getConfigNodeList("A", list));
    ASSERT_EQ(list.size(), 3u);
    list[2]->getProperty("n", n);
    EXPECT_EQ(n, 2);
    DomainXmlNodeList all;
    ASSERT_TRUE(parsed->getChildNodeList(all));
    EXPECT_EQ(all.size(), 3u);

    // A changed copy does not reach the parent, nor a child changed after appending.
    const std::string before = printed(parsed);
    a->setProperty("n", 9);
    EXPECT_EQ(printed(parsed), before);
    Node child = makeNode("C");
    parsed->addChildNode(child);
    child->setProperty("late", 1);
    EXPECT_EQ(printed(parsed).find("late"), std::string::npos);

    Node textOnly;
    ASSERT_TRUE(DomainXmlNode::parse("<T>only text</T>", textOnly));
    DomainXmlNodeList none(2, makeNode("x"));
    EXPECT_FALSE(textOnly->getChildNodeList(none));
    EXPECT_EQ(none.size(), 2u);
}

TEST(DomainXmlNodeTest, AppendingTwiceAndToItself)
{
    Node node = makeNode("N");
    Node child = makeNode("C");
    child->setProperty("v", 1);
    node->addChildNode(child);
    node->addChildNode(child);
    node->addChildNode(node);
    EXPECT_EQ(
        printed(node),
        "<N>\n\t<C v=\"1\" />\n\t<C v=\"1\" />\n\t<N>\n\t\t<C v=\"1\" />\n\t\t<C v=\"1\" />\n\t</N>\n</N>\n");
    Node none;
    EXPECT_THROW(node->addChildNode(none), ZQRuntimeError);
}

TEST(DomainXmlNodeTest, ParseTakesTheFirstElementAndRefusesBadTexts)
{
    Node node = makeNode("untouched");
    for (const char *bad : {"", "<?xml version=\"1.0\"?>", "<A><B></A>", "<A", "just text"}) {
        EXPECT_FALSE(DomainXmlNode::parse(bad, node)) << bad;
        std::string name;
        node->getName(name);
        EXPECT_EQ(name, "untouched");
    }
    ASSERT_TRUE(DomainXmlNode::parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<!-- c --><First a=\"1\"/><Second/>", node));
    std::string name;
    ASSERT_TRUE(node->getName(name));
    EXPECT_EQ(name, "First");
}

TEST(DomainXmlNodeTest, ParsesWhatItPrints)
{
    Node root = makeNode("Parameters");
    root->setProperty("Version", 1);
    for (int i = 0; i < 3; ++i) {
        Node item = makeNode("Item");
        item->setProperty("Index", i);
        item->setProperty("Name", std::string("n&<>'\"\t") + char('a' + i));
        item->setProperty("Raw", "\x01\x7f\xc3\xa9");
        Node inner = makeNode("Inner");
        inner->setProperty("On", i % 2 == 0);
        item->addChildNode(inner);
        root->addChildNode(item);
    }
    const std::string text = printed(root);
    Node again;
    ASSERT_TRUE(DomainXmlNode::parse(text, again));
    EXPECT_EQ(printed(again), text);
    std::string raw;
    ASSERT_TRUE(again->getConfigNode("Item", root));
    ASSERT_TRUE(root->getProperty("Raw", raw));
    EXPECT_EQ(raw, "\x01\x7f\xc3\xa9");
    // A control character other than tab, CR or LF is written as a character reference that
    // XML 1.0 does not allow; everything else is well-formed.
    const std::size_t control = text.find("&#x01;");
    ASSERT_NE(control, std::string::npos);
    std::string clean = text;
    clean.erase(control, 6);
    while (clean.find("&#x01;") != std::string::npos)
        clean.erase(clean.find("&#x01;"), 6);
    EXPECT_TRUE(xmllintAccepts("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n" + clean));
}

// A body found by fuzzing: it ends inside a multi-byte character, where TinyXML's character
// stepping jumps past the terminating zero.
const char kTruncatedCharacterBody[] =
    "<\077xml versio-0\042\077>\015\012<Parameters Version=\0422\042>\012\011<DeviceSummaryInfo "
    "Devi=\042x\042 />\012\011\377\377<\077xml versio-8\042\077>\015\012<Parameters Version=\042"
    "2\042>\012\011<DeviceSummaryInfo Devi=\042x\042 />\012\011\377\377tLisameters2 Version=\042"
    "2d=>\012\011<A\357\357\357\357\357\357\357\357\357\357rmOal\357utId Id=\0421\042 />0\201Lis"
    "t>\012=\042ntList>\012\011<\042>\012\011<DeviceSummaryInfo Devi=\042x\042 />\012\011\377\377"
    "tList>\012\011<SSoftWartaStreamIddex Id=\0427\042 />\012\011<A\357\357\357\357\357\357\357\357"
    "\357\357rmOal\357utId Id=\0421\042 />0\201List>\012=\042ntList>\012\011<SSoftWartaStreamIdd"
    "ex Id=\0427\042 />\012\011<A\357\357\357\357\357\357\357\357\357\357rmOal\357t>\012<SS\357\357"
    "\357mOal\357utId Id=\0421\042 />0\201Li\357\357";

TEST(DomainXmlNodeTest, TextsEndingInsideACharacterStayInsideTheText)
{
    const std::string texts[] = {std::string(kTruncatedCharacterBody, sizeof(kTruncatedCharacterBody) - 1),
                                 "<A\xef\xef", "<A B=\"\xf0", "<A>\xef", "<\xf0\x9f"};
    for (const std::string &text : texts) {
        Node node;
        DomainXmlNode::parse(text, node);
        if (node.get()) {
            std::string printed;
            DomainXmlNode::print(node, printed);
            EXPECT_FALSE(printed.empty());
        }
    }
}
