// Sensor reply texts as the device sends them: a text read as a number (blanks, sign, digits up
// to the first other character, 0 without a digit, held to the int range) and the value of the
// last "(id,value)" group, stopping at a group without its closing parenthesis.
#include "services/SensorReplyText.h"

#include <gtest/gtest.h>

namespace {
TEST(SensorReplyText, NumbersAndGroups)
{
    struct Case
    {
        const char *text;
        int number;     // the text as a number
        bool hasGroup;  // a "(id,value)" group was read
        int lastValue;  // the last group's value
    } cases[] = {
        {"  -42abc", -42, false, 0},
        {"abc", 0, false, 0},
        {"+7", 7, false, 0},
        {"99999999999", 2147483647, false, 0},
        {"(34,50)", 0, true, 50},
        {"(34,50)(2321, -3)", 0, true, -3},
        {"(34,50)(2321,9", 0, true, 50}, // stops at the group without its parenthesis
        {"(34)(x,1)", 0, false, 0},
        {"", 0, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.number, sensorTextValue(c.text));
        int value = -1;
        EXPECT_EQ(c.hasGroup, lastSensorGroupValue(c.text, value));
        EXPECT_EQ(c.hasGroup ? c.lastValue : -1, value);
    }
}
} // namespace
