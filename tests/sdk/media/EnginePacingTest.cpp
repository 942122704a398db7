// Pacing of queued frames on the injected clock, as one table of scripts, and
// the queue and setter edge cases of the engine.
#include "EngineSupport.h"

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

} // namespace
