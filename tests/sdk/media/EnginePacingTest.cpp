// Pacing of queued frames on the injected clock, as one table of scripts, the queue and
// setter edge cases of the engine, and a live view that cannot keep up.
#include "EngineSupport.h"

#include <cstdlib>
#include <map>

namespace {

enum class Act { None, Pause, Play };

struct Step
{
    int advanceMs;    // clock moves first
    Act act;          // then this happens
    int wait;         // getNextDrawTime must answer this
    bool take;        // then the head frame is taken
    int count = -1;   // queue length afterwards (-1: not checked)
    int repeat = 1;   // the step again, the clock moving each time
};

struct Setup
{
    bool live = false;
    int maxDelay = -1;    // -1: default
    bool timestamps = true;
    float rate = 1.0f;
    int queueSize = 0;    // 0: default
};

struct PushPlan
{
    std::vector<int> types;  // frame types in push order
    int pushSpacingMs;       // clock advance between pushes (0: a burst)
    std::vector<int64_t> jumpAt = {}; // index -> extra stream time added from that frame on
    int64_t jump = 0;
};

struct Row
{
    const char *name;
    Setup setup;
    PushPlan push;
    std::vector<Step> steps;
    int incapable = -1;
};

class EnginePacing : public ManualClockTest
{
};

TEST_F(EnginePacing, Table)
{
    const std::vector<int> five(5, 2), three(3, 2);
    const Row rows[] = {
        {"25 fps due every 40 ms", {}, {five, 0},
         {{0, Act::None, 0, true}, {0, Act::None, 40, false}, {40, Act::None, 0, true}, {0, Act::None, 40, false},
          {39, Act::None, 1, false}, {1, Act::None, 0, true, 2}}},
        {"zero-buffer: due at once", {true, 0}, {three, 0}, {{0, Act::None, 0, true, -1, 3}}},
        {"time stamps off: due at once", {false, -1, false}, {three, 0}, {{0, Act::None, 0, true, -1, 3}}},
        {"live jump over 3.5 s: fixed interval", {true}, {{2, 2, 2, 2}, 40, {3}, 5000000},
         {{0, Act::None, 0, true}, {0, Act::None, 20, false}, {20, Act::None, 0, true}, {20, Act::None, 0, true, 1},
          {20, Act::None, 0, true, 0}}},
        {"live out of range clears the queue", {true}, {three, 40}, {{10000, Act::None, -1, false, 0}}},
        {"not live out of range is due now", {}, {three, 0},
         {{10000, Act::None, 0, true}, {0, Act::None, 40, false}}},
        {"live catch-up drops to a due key frame", {true}, {{2, 2, 1, 2}, 40}, {{0, Act::None, 0, false, 2}}},
        {"rate 2 halves the spacing", {false, -1, true, 2.0f}, {five, 0},
         {{0, Act::None, 0, true}, {0, Act::None, 20, false}, {20, Act::None, 0, true}}},
        {"pause moves the clock by its length", {}, {three, 0},
         {{0, Act::None, 0, true}, {0, Act::Pause, 0, false}, {1000, Act::None, 0, false},
          {0, Act::Play, 40, false}}},
        {"100 late frames: one Decoder Incapability", {false, -1, true, 1.0f, 300}, {std::vector<int>(150, 2), 0},
         {{1000, Act::None, 0, true}, {40, Act::None, 0, true, -1, 149}}, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        H264VideoPlayer p;
        p.open();
        p.setLivePlayFlag(row.setup.live);
        if (row.setup.maxDelay >= 0)
            p.setMaxDelayTime(row.setup.maxDelay);
        p.setUseTimestampForVideo(row.setup.timestamps);
        if (row.setup.rate != 1.0f)
            p.setRate(row.setup.rate);
        if (row.setup.queueSize)
            p.setInputQueueMaxSize(row.setup.queueSize);
        int64_t extra = 0;
        for (size_t i = 0; i < row.push.types.size(); ++i) {
            if (std::find(row.push.jumpAt.begin(), row.push.jumpAt.end(), int64_t(i)) != row.push.jumpAt.end())
                extra += row.push.jump;
            AVData f = makeFrame(255, row.push.types[i], 1000000 + int64_t(i) * 40000 + extra, int(i) + 1);
            ASSERT_EQ(p.pushVideoFrame(&f), 0);
            if (i + 1 < row.push.types.size())
                m_clock.advance(int64_t(row.push.pushSpacingMs) * 1000);
        }
        int index = 0;
        for (const Step &s : row.steps) {
            for (int k = 0; k < s.repeat; ++k, ++index) {
                m_clock.advance(int64_t(s.advanceMs) * 1000);
                if (s.act == Act::Pause)
                    p.pause();
                if (s.act == Act::Play)
                    p.play();
                EXPECT_EQ(p.getNextDrawTime(), s.wait) << "step " << index;
                if (s.take)
                    p.decodeOneFrame();
                if (s.count >= 0) {
                    EXPECT_EQ(p.queueCount(), s.count) << "step " << index;
                }
            }
        }
        if (row.incapable >= 0) {
            EXPECT_EQ(p.decoderIncapableCount(), row.incapable);
        }
        p.close();
    }
}

TEST_F(EnginePacing, QueueAndSetterEdgeCases)
{
    H264VideoPlayer p;
    AVData pf = makeFrame(255, 2, 1000, 1), kf = makeFrame(255, 1, 1000, 1);
    EXPECT_EQ(p.pushVideoFrame(&pf), 0);
    EXPECT_EQ(p.queueCount(), 0); // not open: not queued
    p.open();
    for (int i = 0; i < 90; ++i)
        ASSERT_EQ(p.pushVideoFrame(&pf), 0);
    EXPECT_EQ(p.pushVideoFrame(&pf), H264VideoPlayer::kQueueFull);
    EXPECT_TRUE(p.isQueueFull());
    // with auto-clear, P frames are dropped until a key frame is accepted
    p.setAutoClearQueueFlag(true);
    EXPECT_EQ(p.pushVideoFrame(&pf), H264VideoPlayer::kQueueFull);
    EXPECT_TRUE(p.discarding());
    p.decodeOneFrame();
    EXPECT_EQ(p.pushVideoFrame(&pf), 0);
    EXPECT_EQ(p.queueCount(), 89);
    EXPECT_EQ(p.pushVideoFrame(&kf), 0);
    EXPECT_FALSE(p.discarding());
    EXPECT_EQ(p.queueCount(), 90);

    struct Case {
        const char *name;
        void (*apply)(H264VideoPlayer &);
        int queueSize;
        int clockRate;
        bool cleared;
    } cases[] = {
        {"queue size 1 gives 2 and clears", [](H264VideoPlayer &x) { x.setInputQueueMaxSize(1); }, 2, 1000, true},
        {"queue size 400000 gives 300000", [](H264VideoPlayer &x) { x.setInputQueueMaxSize(400000); }, 300000, 1000, false},
        {"rate 2 raises 50 to 90", [](H264VideoPlayer &x) { x.setInputQueueMaxSize(50); x.setRate(2.0f); }, 90, 500, true},
        {"rate 1 restores 50", [](H264VideoPlayer &x) { x.setInputQueueMaxSize(50); x.setRate(2.0f); x.setRate(1.0f); }, 50, 1000, true},
        {"rate 64 leaves the clock", [](H264VideoPlayer &x) { x.setRate(64.0f); }, 90, 1000, false},
        {"live on clears and sizes 90", [](H264VideoPlayer &x) { x.setInputQueueMaxSize(500); x.setLivePlayFlag(true); }, 90, 1000, true},
        {"reverse time stamps clear", [](H264VideoPlayer &x) { x.setUseReverseTimestampForVideo(true); }, 90, 1000, true},
    };
    for (const Case &c : cases) {
        H264VideoPlayer x;
        x.open();
        for (int i = 0; i < 10; ++i)
            x.pushVideoFrame(&kf);
        c.apply(x);
        EXPECT_EQ(x.queueSize(), c.queueSize) << c.name;
        EXPECT_EQ(x.clock().rate(), c.clockRate) << c.name;
        EXPECT_EQ(x.queueCount() == 0, c.cleared) << c.name;
    }
    struct Delay {
        int set, stored;
    } delays[] = {{6000, 5000}, {200, 200}, {0, 0}};
    for (const Delay &d : delays) {
        p.setMaxDelayTime(d.set);
        EXPECT_EQ(p.getMaxDelayTime(), d.stored);
    }
}

TEST_F(EnginePacing, NonLiveQueueIsSizedByFrameRateAndDelay)
{
    H264VideoPlayer p;
    p.open();
    p.setMaxDelayTime(2000); // 25 fps x 2 s = 50 frames
    AVData f = makeFrame(255, 1, 1000, 1);
    p.pushVideoFrame(&f);
    EXPECT_EQ(p.queueSize(), 50);
}

TEST_F(EnginePacing, ReverseTimeStampsMirrorAroundTheReference)
{
    H264VideoPlayer p;
    p.open();
    AVData first = makeFrame(255, 1, 5000000, 1);
    p.pushVideoFrame(&first); // reference stream time 5 s
    p.setUseReverseTimestampForVideo(true);
    p.pushVideoFrame(&first); // the reset clock takes a new reference
    AVData later = makeFrame(255, 2, 4960000, 2);
    p.pushVideoFrame(&later);
    delete p.queue().takeHead();
    AVData *mirrored = p.queue().takeHead();
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->getTimeStamp(), 2 * 5000000 - 4960000);
    delete mirrored;
}

TEST_F(EnginePacing, FrameRateIsMeasuredBetweenKeyFrames)
{
    H264VideoPlayer p;
    p.open();
    for (int i = 0; i < 21; ++i) {
        AVData f = makeFrame(255, i % 10 == 0 ? 1 : 2, int64_t(i) * 40000, i + 1);
        p.pushVideoFrame(&f);
        m_clock.advance(40000);
    }
    EXPECT_EQ(p.measuredFrameRate(), 25);
}

// A live stream at 25 fps taken by a pool that first needs 100 or 300 ms a frame (2.5 or 7.5
// times too slow) and then keeps up: whole groups of pictures go while it is behind, a frame is
// never shown without every frame before it in its group, nothing shown waited more than the
// bound, the queue stays under its bytes, and the change is told once each way (the count, one
// log line, the listener).
TEST_F(EnginePacing, ALiveViewThatCannotKeepUpDropsWholeGroupsAndSaysSo)
{
    struct Row
    {
        const char *name;
        int frameBytes;   // payload of every frame
        int group;        // frames from one key frame to the next
        int slowTakeMs;   // what taking one frame costs while behind
        int64_t maxLagUs; // no taken frame waited longer (0: not checked)
        int64_t maxQueueBytes;
    } rows[] = {
        // Two-second groups: left to the catch-up at the next due key frame, frames would wait
        // over a second.
        {"too slow a decoder", 16, 50, 100, 100000 + H264VideoPlayer::kLiveLagUs + 40000, 0},
        {"frames too large to hold", 1 << 20, 25, 300, 0, H264VideoPlayer::kLiveQueueBytes + (2 << 20)},
    };
    setenv("VM_MORVANE_STDERR", "1", 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        H264VideoPlayer p;
        p.open();
        p.setLivePlayFlag(true);
        std::vector<std::pair<bool, int64_t>> told;
        p.setDropListener([&](bool dropping, int64_t dropped) { told.emplace_back(dropping, dropped); });
        const std::vector<uint8_t> payload(size_t(row.frameBytes), 0x55);
        std::map<int, int> groupOf;  // sequence -> its key frame's sequence
        std::map<int, int> lastShown; // key frame sequence -> last sequence shown of its group
        int pushed = 0, shown = 0, badOrder = 0, key = 0;
        int64_t worstLag = 0, worstBytes = 0, busyUntil = 0, nextPush = m_clock.now();
        ::testing::internal::CaptureStderr();
        auto run = [&](int64_t untilUs, int takeMs) {
            while (m_clock.now() < untilUs) {
                if (m_clock.now() >= nextPush) {
                    ++pushed;
                    const bool isKey = pushed % row.group == 1;
                    if (isKey)
                        key = pushed;
                    groupOf[pushed] = key;
                    AVData f = makeFrame(255, isKey ? 1 : 2, int64_t(pushed) * 40000, pushed, 160, 120, &payload);
                    p.pushVideoFrame(&f);
                    worstBytes = std::max(worstBytes, p.queue().bytes());
                    nextPush += 40000;
                }
                if (m_clock.now() >= busyUntil && p.getNextDrawTime() == 0) {
                    if (AVData *f = p.queue().takeHead()) {
                        const int seq = f->getSequenceId();
                        const int group = groupOf[seq];
                        // Shown: the key frame first, then each frame of its group in turn.
                        const bool inTurn = seq == group ? !lastShown.count(group) : lastShown.count(group) && lastShown[group] == seq - 1;
                        badOrder += inTurn ? 0 : 1;
                        lastShown[group] = seq;
                        worstLag = std::max(worstLag, m_clock.now() - f->getTimeStamp2());
                        ++shown;
                        delete f;
                        busyUntil = m_clock.now() + int64_t(takeMs) * 1000;
                    }
                }
                m_clock.advance(10000);
            }
        };
        run(m_clock.now() + 5000000, row.slowTakeMs);
        EXPECT_TRUE(p.droppingFrames());
        const int64_t droppedBehind = p.droppedFrames();
        EXPECT_GT(droppedBehind, 0);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].first);
        run(m_clock.now() + 5000000, 0);
        EXPECT_TRUE(p.droppingFrames()) << "told again before it kept up for 10 s";
        run(m_clock.now() + 7000000, 0);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(p.droppingFrames());
        EXPECT_EQ(badOrder, 0);
        // Every frame is shown, dropped or still queued.
        EXPECT_EQ(int64_t(pushed), int64_t(shown) + p.droppedFrames() + p.queueCount());
        // The backlog of the moment it speeds up may still go; nothing after the view said it
        // keeps up again.
        ASSERT_EQ(told.size(), 2u);
        EXPECT_FALSE(told[1].first);
        EXPECT_EQ(told[1].second, p.droppedFrames());
        auto lines = [&](const std::string &text) {
            int n = 0;
            for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(lines("live view cannot keep up: dropping whole groups of pictures"), 1) << log;
        EXPECT_EQ(lines("live view keeps up again (" + std::to_string(p.droppedFrames()) + " frames dropped)"), 1) << log;
        if (row.maxLagUs) {
            EXPECT_LE(worstLag, row.maxLagUs);
        }
        if (row.maxQueueBytes) {
            EXPECT_LE(worstBytes, row.maxQueueBytes);
        }
        p.close();
    }
    unsetenv("VM_MORVANE_STDERR");
}

// A live stream that stops while the pool lags (300 ms a frame): the pushes that trimmed the
// backlog stop with it, and a frame taken afterwards must still have arrived within the bound
// (a live view takes a drawn picture for a stream still there); the rest goes, counted.
TEST_F(EnginePacing, AStoppedLiveStreamLeavesNoBacklogToDraw)
{
    H264VideoPlayer p;
    p.open();
    p.setLivePlayFlag(true);
    const std::vector<uint8_t> payload(16, 0x55);
    const int64_t bound = int64_t(p.getMaxDelayTime()) * 1000 + H264VideoPlayer::kLiveLagUs;
    int pushed = 0, shown = 0;
    int64_t busyUntil = 0, worstLagAfterStop = 0;
    const int64_t stopAt = m_clock.now() + 2000000;
    for (int64_t end = stopAt + 5000000; m_clock.now() < end; m_clock.advance(10000)) {
        if (m_clock.now() < stopAt && (m_clock.now() - (stopAt - 2000000)) % 40000 == 0) {
            ++pushed;
            // Groups of 200 ms: the push's trim leaves the newest groups queued at the stop.
            AVData f = makeFrame(255, pushed % 5 == 1 ? 1 : 2, int64_t(pushed) * 40000, pushed, 160, 120, &payload);
            p.pushVideoFrame(&f);
        }
        if (m_clock.now() < busyUntil || p.getNextDrawTime() != 0)
            continue;
        if (AVData *f = p.queue().takeHead()) {
            if (m_clock.now() >= stopAt)
                worstLagAfterStop = std::max(worstLagAfterStop, m_clock.now() - f->getTimeStamp2());
            ++shown;
            delete f;
            busyUntil = m_clock.now() + 300000;
        }
    }
    EXPECT_LE(worstLagAfterStop, bound) << "a frame of the stopped stream was taken that long after it arrived";
    EXPECT_EQ(p.queueCount(), 0);
    EXPECT_EQ(int64_t(pushed), int64_t(shown) + p.droppedFrames());
    // The stream comes back: it starts at its next key frame, not on the group that went.
    AVData tail = makeFrame(255, 2, int64_t(pushed + 1) * 40000, pushed + 1, 160, 120, &payload);
    p.pushVideoFrame(&tail);
    EXPECT_EQ(p.queueCount(), 0) << "a frame queued without the group it stands on";
    AVData key = makeFrame(255, 1, int64_t(pushed + 2) * 40000, pushed + 2, 160, 120, &payload);
    p.pushVideoFrame(&key);
    EXPECT_EQ(p.queueCount(), 1);
    p.close();
}

} // namespace
