// The input queue, the input clock and the byte ring, as tables of cases.
#include "media/CCycleBuffer.h"
#include "media/FrameQueue.h"
#include "media/InputClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the queue, the clock and the ring with hand-made values and compares the results with
// numbers worked out beforehand. Frames come from the heap: a queue takes them over on append, and
// whoever calls takeHead deletes what it returns. Clock times are in microseconds, given as stream
// time and then system time, and the first update of a fresh clock sets the reference that later
// results are measured from.
AVData *frame(int frameType, int mediaType = 1, int64_t ts = 0)
{
    auto *f = new AVData;
    f->setFrameType(frameType);
    f->setMediaType(mediaType);
    f->setTimeStamp(ts);
    return f;
}

TEST(FrameQueue, SizeIsClampedAndSetsTheLimit)
{
    FrameQueue q;
    EXPECT_EQ(q.size(), 300000);
    EXPECT_EQ(q.limit(), 300000);
    q.setSize(400000);
    EXPECT_EQ(q.size(), 300000);
    q.setSize(90);
    EXPECT_EQ(q.size(), 90);
    EXPECT_EQ(q.limit(), 90);
}

TEST(FrameQueue, KeyFramesAndDropping)
{
    // Type 1 is the key frame. With 2, 2, 1, 2 the two frames before it go and two stay; without a
    // key frame nothing is dropped, so the queue is not emptied in vain.
    struct Case {
        std::vector<int> types; // frame types, head first (media type 4 for negative)
        int dropped;
        int left;
        bool hasKey;
    } cases[] = {
        {{2, 2, 1, 2}, 2, 2, true},
        {{1, 2, 2}, 0, 3, true},
        {{2, 2}, 0, 2, false},
        {{}, 0, 0, false},
    };
    for (const Case &c : cases) {
        FrameQueue q;
        // A null frame must not be counted: the empty case still expects 0 left.
        q.append(nullptr);
        int64_t ts = 0;
        for (int t : c.types)
            q.append(frame(t, 1, ts += 40000));
        EXPECT_EQ(q.hasKeyFrame(), c.hasKey);
        EXPECT_EQ(q.dropToKeyFrame(), c.dropped);
        EXPECT_EQ(q.count(), c.left);
        if (c.hasKey) {
            AVData *head = q.takeHead();
            EXPECT_EQ(head->getFrameType(), 1);
            delete head;
        }
    }
}

TEST(FrameQueue, FirstVideoFrameSkipsPrivateData)
{
    FrameQueue q;
    q.append(frame(0, 4, 5));
    // The only frame has media type 4, so there is no video frame yet; the time pointer may be
    // null.
    EXPECT_FALSE(q.firstVideoFrame(nullptr));
    q.append(frame(2, 1, 7));
    int64_t ts = 0;
    ASSERT_TRUE(q.firstVideoFrame(&ts));
    EXPECT_EQ(ts, 7);
    q.clear();
    EXPECT_EQ(q.count(), 0);
    EXPECT_EQ(q.takeHead(), nullptr);
}

TEST(InputClock, ConvertsThroughTheReferenceWithDelay)
{
    InputClock c;
    int64_t t = 5;
    // Without a reference the call fails and also sets the time to 0.
    EXPECT_EQ(c.convert(&t), -1);
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(c.update(1000000, 50000000, true));
    c.setJitter(100000, 10);
    // Result = time - stream reference + system reference + delay: 1040000 - 1000000 + 50000000 +
    // 100000 = 50140000. Zero and negative times pass through unchanged and still return 0.
    struct Case {
        int64_t in, out;
    } cases[] = {{1000000, 50100000}, {1040000, 50140000}, {0, 0}, {-3, -3}, {3000000, 52100000}};
    for (const Case &k : cases) {
        t = k.in;
        EXPECT_EQ(c.convert(&t), 0);
        EXPECT_EQ(t, k.out) << k.in;
    }
    // The highest result without the delay: 52100000 - 100000.
    EXPECT_EQ(c.maxConverted(), 52000000);
}

TEST(InputClock, ChangeRateMovesTheReference)
{
    // The distance from the reference to the last playback, 1000000 here, is scaled by rate /
    // 1000: rate 500 gives 500000, which puts the reference at 9500000. Rates 31 and 32001 are
    // refused and change nothing.
    struct Case {
        int rate;
        int64_t refBeforeLast; // after the change
        int rateAfter;
    } cases[] = {{31, 1000000, 1000}, {32001, 1000000, 1000}, {500, 500000, 500}, {2000, 2000000, 2000}};
    for (const Case &k : cases) {
        InputClock c;
        c.update(0, 9000000, true);
        c.setLastPlayback(0, 10000000);
        c.changeRate(k.rate);
        EXPECT_EQ(10000000 - c.referenceSystem(), k.refBeforeLast) << k.rate;
        EXPECT_EQ(c.rate(), k.rateAfter);
    }
}

TEST(InputClock, JitterIsDelayPlusMedianOfLateValues)
{
    InputClock c;
    c.update(0, 0, true);
    // late = s - t for a clock with reference (0, 0) and no delay
    for (int64_t late : {10, 30, 20})
        EXPECT_TRUE(c.update(1000, 1000 + late, true));
    EXPECT_EQ(c.jitter(), 20);
    // setJitter lowers the late values by the delay increase and keeps positive ones
    c.setJitter(15, 10);
    int64_t v[3];
    c.lateValues(v);
    EXPECT_EQ(c.ptsDelay(), 15);
    EXPECT_EQ(v[0] + v[1] + v[2], 15 + 5);
    EXPECT_EQ(c.jitter(), 15 + 5);
}

TEST(InputClock, ResetKeepsDelayDriftAndLateValues)
{
    InputClock c;
    c.update(0, 0, false);
    c.update(1000000, 1300000, false); // source behind: positive drift sample
    c.setJitter(40000, 10);
    const int64_t drift = c.driftValue();
    int64_t before[3];
    c.lateValues(before);
    // With a drift of 0 the comparison after the reset would prove nothing.
    ASSERT_NE(drift, 0);
    c.reset();
    EXPECT_FALSE(c.hasReference());
    EXPECT_EQ(c.ptsDelay(), 40000);
    EXPECT_EQ(c.driftValue(), drift);
    int64_t after[3];
    c.lateValues(after);
    EXPECT_EQ(std::vector<int64_t>(before, before + 3), std::vector<int64_t>(after, after + 3));
}

TEST(InputClock, DriftAverageAndNotLive)
{
    InputClock c;
    c.update(0, 0, false);
    EXPECT_EQ(c.driftValue(), 0); // first sample at the reference is 0
    // 300 ms later the stream time says 100 ms: the first sample is taken whole
    c.update(100000, 300000, false);
    EXPECT_EQ(c.driftValue(), 200000);
    // the next one (200 ms later) weighs 9/10 against the average
    c.update(300000, 600000, false);
    EXPECT_EQ(c.driftValue(), (1 * 200000 + 9 * 300000) / 10);
    // a source far ahead of the system makes the clock not live
    InputClock ahead;
    ahead.update(0, 0, false);
    ahead.update(20000000, 300000, false);
    EXPECT_TRUE(ahead.notLive());
    EXPECT_EQ(ahead.driftValue(), 0);
    // the sample count rescales the average
    c.setJitter(0, 20);
    EXPECT_EQ(c.driftDivider(), 20);
    EXPECT_EQ(c.driftValue() * 20 + c.driftResidue(), 290000 * 10);
}

// The pause lasts 8000 - 5000 = 3000, so the reference moves from 1000 to 4000, and 40000 then
// converts to 44000.
TEST(InputClock, PauseShiftsTheReferenceByItsDuration)
{
    InputClock c;
    c.update(0, 1000, true);
    c.setLastPlayback(0, 2000);
    c.changePause(true, 5000);
    c.changePause(false, 8000);
    EXPECT_EQ(c.referenceSystem(), 4000);
    EXPECT_EQ(c.lastSystem(), 4000);
    int64_t t = 40000;
    c.convert(&t);
    EXPECT_EQ(t, 44000);
}

TEST(InputClock, DelayDecreasesAfterAnEarlyCycle)
{
    InputClock c;
    c.update(0, 0, false);
    c.setJitter(400000, 10);
    // first cycle: frames 300 ms early; the second cycle start sees the minimum
    int64_t s = 0;
    // 1505 steps of 40000 make 60.2 seconds, enough to enter the second cycle.
    for (int i = 1; i <= 1505; ++i) {
        s += 40000;
        c.update(s, s, false);
    }
    EXPECT_TRUE(c.isDecreasing());
    // Read only now, as the delay may already have dropped inside the loop; one more update must
    // take off exactly 10000.
    const int64_t before = c.ptsDelay();
    c.update(s + 40000, s + 40000, false);
    EXPECT_EQ(c.ptsDelay(), before - 10000);
}

TEST(CCycleBuffer, WritesAndReadsWrapAndStop)
{
    CCycleBuffer b;
    std::vector<uint8_t> big(3 * 1024 * 1024, 7);
    // The ring holds 2 MiB, so a 3 MiB write is cut short and returns what fitted; once full, a
    // write returns 0 and overwrites nothing.
    EXPECT_EQ(b.write(int32_t(big.size()), big.data()), 2097152);
    EXPECT_TRUE(b.isFull());
    EXPECT_EQ(b.write(10, big.data()), 0);
    std::vector<uint8_t> out(2097152);
    // Leaves 2097152 - 2097000 = 152 old bytes, so the next read must return those first and then
    // the 300 new ones, starting at index 152.
    EXPECT_EQ(b.read(2097000, out.data()), 2097000);
    EXPECT_FALSE(b.isFull());
    uint8_t seq[300];
    for (int i = 0; i < 300; ++i)
        seq[i] = uint8_t(i);
    EXPECT_EQ(b.write(300, seq), 300);
    EXPECT_EQ(b.read(1000, out.data()), 152 + 300); // wraps past the end
    EXPECT_EQ(out[151], 7);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(out[size_t(152 + i)], uint8_t(i));
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(b.read(10, out.data()), 0);
    EXPECT_EQ(b.write(0, seq), 0);
    EXPECT_EQ(b.read(-1, out.data()), 0);
    b.write(5, seq);
    b.reset();
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(b.read(5, out.data()), 0);
}

} // namespace
