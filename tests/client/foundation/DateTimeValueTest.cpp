/*
 * Checks that day counts from 30 December 1899 convert to QDateTime and back, including rounding
 * and unusable input.
 */
#include "foundation/DateTimeValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DateTimeValueTest, DaysSince1899)
{
    struct Case
    {
        double value;
        QDateTime expected;
    } cases[] = {
        {0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))}, // whole days back, fraction forward
        {43831.5, QDateTime(QDate(2020, 1, 1), QTime(12, 0))},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DateTimeValue::ToQt(c.value), c.expected) << c.value;
        // For 29 December 06:00 this demands -1.25, though plain elapsed time would give -0.75.
        EXPECT_DOUBLE_EQ(DateTimeValue::FromQt(c.expected), c.value) << c.value;
    }
    // Under a microsecond short of midnight: the time must carry into the next day.
    EXPECT_EQ(DateTimeValue::ToQt(0.99999999999), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    EXPECT_FALSE(DateTimeValue::ToQt(std::numeric_limits<double>::quiet_NaN()).isValid());
    // Finite, but far beyond any representable date.
    EXPECT_FALSE(DateTimeValue::ToQt(1e300).isValid());
    EXPECT_EQ(DateTimeValue::FromDate(QDate(2020, 1, 1)), 43831.0);
}

} // namespace
