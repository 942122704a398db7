#include "base/ZQRoughTimer.h"
#include "base/SlicePackBuffer.h"

#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <thread>

namespace {

int fakeTicks = 0;
int readFakeTicks()
{
    return fakeTicks;
}

TEST(ZQRoughTimerTest, TickCountStartsAgainAtZero)
{
    EXPECT_EQ(1, ZQRoughTimer::nextTick(0));
    EXPECT_EQ(INT_MAX, ZQRoughTimer::nextTick(INT_MAX - 1));
    EXPECT_EQ(0, ZQRoughTimer::nextTick(INT_MAX));
}

TEST(ZQRoughTimerTest, ProcessWideTimerTicksAboutTenTimesASecond)
{
    SafePointer<ZQRoughTimer> timer = ZQRoughTimer::instance();
    EXPECT_EQ(timer.get(), ZQRoughTimer::instance().get());
    EXPECT_EQ(0, timer->start()) << "already running";
    const int before = ZQRoughTimer::ticks();
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    const int after = ZQRoughTimer::ticks();
    EXPECT_GE(after - before, 2);
    EXPECT_LE(after - before, 5);
}

TEST(SlicePackBufferTest, RateOfAThreeSecondWindow)
{
    fakeTicks = 1000;
    SlicePackBuffer buffer(4096, readFakeTicks);
    EXPECT_EQ(4096, buffer.getCapacity());
    EXPECT_EQ(0, buffer.getLength());
    buffer.addBytes(20480);
    fakeTicks = 1030;
    buffer.addBytes(10240); // 30 ticks: the window is still open
    EXPECT_EQ(0, buffer.getRate());
    fakeTicks = 1031;
    buffer.addBytes(500); // ends the window of 30720 bytes, opens the next with 500
    EXPECT_EQ(80, buffer.getRate());
    fakeTicks = 1040;
    buffer.addBytes(100);
    EXPECT_EQ(80, buffer.getRate()) << "the rate keeps its value between windows";
    fakeTicks = 1062;
    buffer.addBytes(0);
    EXPECT_EQ(600 * 80 / 30 / 1024, buffer.getRate());
}

TEST(SlicePackBufferTest, LargeWindowsAndTickWrap)
{
    struct Case
    {
        int start;
        int end;
        int bytes;
        int rate;
    };
    const Case cases[] = {
        {0, 31, 100 * 1000 * 1000, 260416}, // ~267 Mbit/s: no 32-bit overflow
        {INT_MAX - 10, 25, 30720, 80},      // the count started again at 0
        {INT_MAX - 10, INT_MAX, 30720, 0},  // 10 ticks only
    };
    for (const Case &c : cases) {
        fakeTicks = c.start;
        SlicePackBuffer buffer(16, readFakeTicks);
        buffer.addBytes(c.bytes);
        fakeTicks = c.end;
        buffer.addBytes(1);
        EXPECT_EQ(c.rate, buffer.getRate()) << c.start << " to " << c.end;
    }
}

} // namespace
