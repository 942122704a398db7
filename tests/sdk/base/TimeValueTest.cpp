/*
 * Checks time arithmetic against fixed numbers and real waiting against lower bounds. Ticks,
 * counter readings and calendar dates are converted in tables or single calls, while the sleep and
 * timer tests measure a short pause. Local time is compared with the C library, and its text forms
 * with a digit pattern.
 */
#include "base/TimeValue.h"
#include "TextShape.h"
#include "base/HighResTimer.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>

namespace {

TEST(TimeValueTest, NegativePartsBecomeZero)
{
    // The negative seconds become 0, but 2000000 microseconds are kept as they are and not carried
    // over into seconds.
    const TimeValue value(-5, 2000000);
    EXPECT_EQ(0, value.seconds());
    EXPECT_EQ(2000000, value.microseconds());
    TimeValue cleared(3, 4);
    cleared.clear();
    EXPECT_EQ(0, cleared.seconds());
    EXPECT_EQ(0, cleared.microseconds());
}

TEST(TimeValueTest, TickTimeSplitsSecondsAndMicroseconds)
{
    struct Case
    {
        uint32_t ticks;
        int seconds;
        int microseconds;
    };
    // Ticks are milliseconds: 98765 gives 98 s and 765 ms, stored as 765000 microseconds. The last
    // row is the largest 32-bit tick count.
    const Case cases[] = {
        {98765, 98, 765000},
        {1001, 1, 999}, // double rounding drops one microsecond
        {0, 0, 0},
        {4294967295u, 4294967, 295000},
    };
    for (const Case &c : cases) {
        const TimeValue value = TimeValue::fromTicks(c.ticks);
        EXPECT_EQ(c.seconds, value.seconds()) << c.ticks;
        EXPECT_EQ(c.microseconds, value.microseconds()) << c.ticks;
    }
}

TEST(TimeValueTest, SleepForWaitsSecondsAndMilliseconds)
{
    const auto begin = std::chrono::steady_clock::now();
    sleepFor(TimeValue(0, 30999)); // 30 ms: the microsecond remainder is cut
    const auto waited = std::chrono::steady_clock::now() - begin;
    // There is no upper bound, since the scheduler may wake the thread late.
    EXPECT_GE(waited, std::chrono::milliseconds(30));
}

TEST(TimeValueTest, CounterToMicrosecondsAvoidsOverflow)
{
    EXPECT_EQ(3000000u, counterToMicroseconds(3000000, 1000000));
    // 15 counts at 10000 per second are 1.5 ms, hence 1500 microseconds.
    EXPECT_EQ(1500u, counterToMicroseconds(15, 10000));
    // A counter whose product with a million exceeds 64 bits.
    EXPECT_EQ(9223372036854775ull, counterToMicroseconds(9223372036854775807ull, 1000000000ull));
}

TEST(TimeValueTest, HighResTimerMeasuresElapsedMicroseconds)
{
    HighResTimer timer;
    const int64_t start = timer.start();
    sleepFor(TimeValue(0, 20000));
    const int64_t end = timer.stop();
    // start and stop return their readings, and elapsed is exactly their difference in
    // microseconds.
    EXPECT_EQ(end - start, timer.elapsed());
    EXPECT_GE(timer.elapsed(), 20000);
}

TEST(TimeValueTest, SecondsSince1970)
{
    struct Case
    {
        uint32_t year, month, day, hour, minute, second;
        uint32_t expected;
    };
    // The two rows around 1 March 2000 differ by one second, which proves the leap day. The last
    // row is 2 to the power of 31, beyond a signed 32-bit value.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0u},
        {2000, 3, 1, 0, 0, 0, 951868800u},
        {2000, 2, 29, 23, 59, 59, 951868799u},
        {2024, 12, 31, 12, 30, 15, 1735648215u},
        {2038, 1, 19, 3, 14, 8, 2147483648u},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.expected, secondsSince1970(c.year, c.month, c.day, c.hour, c.minute, c.second))
            << c.year << "-" << c.month << "-" << c.day;
    }
    // The third field is the weekday and the fourth the day: Wednesday, 1 March 2000, 00:00:01.
    // The result comes back both as return value and through the pointer.
    SYSTEMTIME time{2000, 3, 3, 1, 0, 0, 1, 0};
    uint32_t out = 0;
    EXPECT_EQ(951868801u, systemTimeToSeconds(&time, &out));
    EXPECT_EQ(951868801u, out);
}

TEST(TimeValueTest, LocalTimeAndItsTexts)
{
    SYSTEMTIME now{};
    localSystemTime(&now);
    // The clock is read a second time here, so only the date fields are compared and not the
    // seconds.
    const time_t t = time(nullptr);
    tm local{};
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year + 1900, now.wYear);
    // tm_mon counts from 0 and wMonth from 1; the weekday counts from Sunday as 0 in both.
    EXPECT_EQ(local.tm_mon + 1, now.wMonth);
    EXPECT_EQ(local.tm_wday, now.wDayOfWeek);
    EXPECT_EQ(0, now.wMilliseconds);

    std::string text;
    EXPECT_TRUE(hasShape(localTimeText(text, 2), "dddd-dd-dd dd:dd:dd")) << text;
    EXPECT_TRUE(hasShape(localTimeText(text, 1), "dd/dd/dddd dd:dd:dd")) << text;
}

} // namespace
