// The login, stream-request and time mappers beyond what the catalogue checks for every
// mapper: value widths and flags as devices send them, and the two lists.

#include "xml/TimeXml.h"
#include "domain/DomainContainer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/TimeRecords.h"
#include "xml/DomainXmlFactory.h"
#include "xml/SessionCommandXml.h"

#include <gtest/gtest.h>

namespace {
using Node = SafePointer<DomainXmlNode>;

// Returns the node even when parsing fails. The check is EXPECT because gtest's ASSERT macros
// can't be used in a function that returns a value, so a bad text is reported, along with the text
// itself, and the caller goes on.
Node parsed(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

// Picks the mapper by name through the factory, whereas the parsing half of these tests calls a
// mapper class directly. The tests therefore also cover the factory's lookup of each name passed
// here, including a list name such as "TimeStructList".
std::string printed(const std::string &name, const BaseDomain &record)
{
    Node node;
    EXPECT_TRUE(DomainXmlFactory::domainToXmlNode(name, &record, node));
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

// Reads values that are too wide, out of range, negative or followed by other characters, then
// checks what the record keeps and what is printed back.
TEST(TimeXml, SixteenBitFieldsKeepTheirLowBits)
{
    TimeStruct time;
    // Year 70000 doesn't fit in 16 bits, so 70000 - 65536 = 4464 is left. The hour " 7x" has a
    // leading blank and a trailing letter, and still reads as 7.
    Node node = parsed("<TimeStruct Year=\"70000\" Month=\"13\" Day=\"0\" TimeZone=\"-480\" Hour=\" 7x\" />");
    ASSERT_TRUE(TimeStructXml().parseDomainXmlNode(node, time));
    EXPECT_EQ(4464, time.getYear());
    EXPECT_EQ(13, time.getMonth()) << "ranges are not checked";
    EXPECT_EQ(0, time.getDay());
    EXPECT_EQ(-480, time.getTimeZone());
    EXPECT_EQ(7, time.getHour());
    // 65535 is the largest unsigned 16-bit value. A signed field of that width would print it as
    // -1.
    time.setSecond(65535);
    EXPECT_NE(printed("TimeStruct", time).find("Year=\"4464\""), std::string::npos);
    EXPECT_NE(printed("TimeStruct", time).find("Second=\"65535\""), std::string::npos);

    // Two default records are enough to show that each item gets its own element inside the list
    // element.
    DomainVectorContainer<TimeStruct> list;
    list.m_objDomainVector.resize(2);
    const std::string text = printed("TimeStructList", list);
    // A find result of 0 means the text starts with this string: a root without attributes, then
    // the first item one tab in, with TimeZone as its first attribute.
    EXPECT_EQ(0u, text.find("<TimeStructList>\n\t<TimeStruct TimeZone=\"0\""));
    // The inner find locates the first item and the outer one starts a character later, so it
    // succeeds only if there is a second item. The blank after the name keeps "<TimeStructList>"
    // from matching.
    EXPECT_NE(text.find("\t<TimeStruct ", text.find("\t<TimeStruct ") + 1), std::string::npos) << text;
}

// Only the word "true" sets the flag, in the three letter cases tried here. "1" and "yes" read as
// false, and the parse still succeeds for them.
TEST(TimeXml, FlagTexts)
{
    struct Case
    {
        const char *text;
        bool expected;
    };
    for (const Case &c : {Case{"true", true}, Case{"True", true}, Case{"TRUE", true}, Case{"1", false},
                          Case{"yes", false}, Case{"false", false}}) {
        // A new record for each case keeps a true value from an earlier case from carrying over.
        TimeZoneParam param;
        Node node = parsed(std::string("<TimeZoneParam DSTOpenFlag=\"") + c.text + "\" />");
        ASSERT_TRUE(TimeZoneParamXml().parseDomainXmlNode(node, param));
        EXPECT_EQ(c.expected, param.getDSTOpenFlag()) << c.text;
    }
}

// Parsing replaces a record's list and doesn't append to it, even when the list element is absent.
// Item elements are taken by position, whatever their names.
TEST(TimeXml, ListsAreReplacedByWhatTheElementHolds)
{
    TimeZoneAbility ability;
    // The record starts with two items, so the empty list after parsing can only come from the
    // parse.
    ability.setTimeZoneTypeList({TimeZoneType(), TimeZoneType()});
    Node bare = parsed("<TimeZoneAbility />");
    ASSERT_TRUE(TimeZoneAbilityXml().parseDomainXmlNode(bare, ability));
    EXPECT_TRUE(ability.getTimeZoneTypeList().empty()) << "a missing list empties the record's";
    // An empty list is still written, as an empty child element, so the printed form differs from
    // the bare element that was read.
    EXPECT_EQ("<TimeZoneAbility>\n\t<TimeZoneTypeList />\n</TimeZoneAbility>\n",
              printed("TimeZoneAbility", ability));

    TimeRebootParam reboot;
    // The three items have different element names and each sets one attribute, so the checks
    // below can tell which item landed at which index.
    Node node = parsed("<TimeRebootParam TimeRebootEnableFlag=\"true\"><RebootTimeList>"
                       "<RebootTime Second=\"1\" /><A Second=\"2\" /><B Weekday=\"3\" />"
                       "</RebootTimeList></TimeRebootParam>");
    ASSERT_TRUE(TimeRebootParamXml().parseDomainXmlNode(node, reboot));
    EXPECT_TRUE(reboot.getTimeRebootEnableFlag());
    // This has to be ASSERT: the lines below index items 1 and 2, which would be out of bounds in
    // a shorter list.
    ASSERT_EQ(3u, reboot.getRebootTimeList().size()) << "items are read whatever their names";
    EXPECT_EQ(2, reboot.getRebootTimeList()[1].getSecond());
    EXPECT_EQ(3, reboot.getRebootTimeList()[2].getWeekday());
}

// Writing keeps attributes whose text is empty, and reading sets a text to empty when its
// attribute is missing.
TEST(LoginXml, EmptyTextsAreWrittenAndMissingOnesReadEmpty)
{
    UserParam user;
    user.setUserName("encoded");
    // Password and Desc were never set, yet both appear in the output with empty values.
    EXPECT_EQ("<UserParam UserName=\"encoded\" Password=\"\" Desc=\"\" />\n", printed("UserParam", user));
    // A non-empty password is set first, so the final check proves that the parse cleared it and
    // didn't just leave a default alone.
    user.setPassword("x");
    Node node = parsed("<UserParam UserName=\"u\" />");
    ASSERT_TRUE(UserParamXml().parseDomainXmlNode(node, user));
    EXPECT_EQ("", user.getPassword());
}
} // namespace
