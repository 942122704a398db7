// The decoder thread pool: thread count, least-loaded assignment, threads
// started by the first player and stopped by the last (also when a release and
// a register race), the scheduling of one pass on the injected clock, adding and
// removing players while another player's decoding is held up, and a callback that
// plays and opens other players while another thread closes its own player, and freed
// memory handed back when a thread's last player leaves.
#include "EngineSupport.h"

#include <barrier>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>
#include <future>
#include <thread>

namespace {

TEST(DecoderPool, ThreadCountRule)
{
    struct Case {
        long processors;
        int threads;
    } cases[] = {{1, 1}, {4, 4}, {8, 8}, {9, 8}, {12, 8}, {16, 8}, {128, 8}, {0, 2}, {-1, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(DecoderThreadManager::threadCountFor(c.processors), c.threads) << c.processors;
    const auto saved = DecoderThreadManager::processorCount;
    DecoderThreadManager::processorCount = [] { return 12L; };
    EXPECT_EQ(DecoderThreadManager().threadCount(), 8);
    DecoderThreadManager::processorCount = [] { return 4L; };
    EXPECT_EQ(DecoderThreadManager().threadCount(), 4);
    DecoderThreadManager::processorCount = saved;
}

class DecoderPoolPass : public ManualClockTest
{
};

TEST_F(DecoderPoolPass, LeastLoadedAssignment)
{
    DecoderThreadManager pool(4);
    std::vector<std::unique_ptr<H264VideoPlayer>> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(std::make_unique<H264VideoPlayer>());
        EXPECT_TRUE(pool.registerDecoder(players.back().get()));
    }
    EXPECT_EQ(pool.thread(0).playerCount(), 2); // the fifth goes to the first thread
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(pool.thread(i).playerCount(), 1);
    EXPECT_TRUE(pool.registerDecoder(players[1].get())); // stays where it is
    EXPECT_EQ(pool.thread(1).playerCount(), 1);
    EXPECT_TRUE(pool.releseDecoder(players[2].get()));
    EXPECT_EQ(pool.thread(2).playerCount(), 0);
    EXPECT_FALSE(pool.releseDecoder(players[2].get()));
    H264VideoPlayer next;
    pool.registerDecoder(&next);
    EXPECT_EQ(pool.thread(2).playerCount(), 1); // the emptiest, not the first
    for (auto &p : players)
        pool.releseDecoder(p.get());
    pool.releseDecoder(&next);
}

// A player with frames whose heads fall due at the given offsets (ms).
std::unique_ptr<H264VideoPlayer> playerDueIn(int ms)
{
    auto p = std::make_unique<H264VideoPlayer>();
    p->open();
    AVData first = makeFrame(255, 2, 1000000, 1);
    AVData second = makeFrame(255, 2, 1000000 + int64_t(ms) * 1000, 2);
    p->pushVideoFrame(&first);
    p->pushVideoFrame(&second);
    p->decodeOneFrame(); // the head now falls due ms from now
    return p;
}

TEST_F(DecoderPoolPass, OnePassServesDuePlayersAndGroups)
{
    struct Case {
        const char *name;
        std::vector<int> dueInMs;
        std::vector<int> servedThisPass;
        int64_t sleptMs;
    } cases[] = {
        {"due now and 3 ms: only the due one", {0, 3}, {1, 0}, 0},
        {"one waiting 30 ms: one sleep, then served", {30}, {1}, 30},
        {"waits of 30 and 33 ms: one group sleep", {30, 33}, {1, 1}, 28},
        {"waits of 30 and 40 ms: the later one waits", {30, 40}, {1, 0}, 30},
        {"a wait of exactly 100 ms is not served", {100}, {0}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DecoderThreadRes res;
        std::vector<std::unique_ptr<H264VideoPlayer>> players;
        for (int ms : c.dueInMs) {
            players.push_back(playerDueIn(ms));
            res.add(players.back().get());
        }
        const int64_t sleptBefore = m_clock.sleptMs();
        res.run();
        for (size_t i = 0; i < players.size(); ++i)
            EXPECT_EQ(1 - players[i]->queueCount(), c.servedThisPass[i]) << "player " << i;
        EXPECT_EQ(m_clock.sleptMs() - sleptBefore, c.sleptMs);
        for (auto &p : players)
            res.remove(p.get());
    }
}

TEST_F(DecoderPoolPass, PausedPlayersAreRedrawnAfterOneSleep)
{
    DecoderThreadRes res;
    auto a = playerDueIn(0), b = playerDueIn(0);
    a->pause();
    b->pause();
    res.add(a.get());
    res.add(b.get());
    int64_t before = m_clock.sleptMs();
    res.run();
    EXPECT_EQ(m_clock.sleptMs() - before, 100); // once for the pass, not per player
    EXPECT_EQ(a->queueCount(), 1);              // nothing decoded while paused
    // one player running with an empty queue: the pass waits on its event instead
    b->play();
    b->clearVideoQueue();
    res.run(); // takes the wake-up of the frames pushed before
    before = m_clock.sleptMs();
    res.run();
    EXPECT_EQ(m_clock.sleptMs() - before, 20);
    b->stop();
    res.remove(a.get());
    res.remove(b.get());
}

TEST(DecoderPoolThreads, StartedByTheFirstPlayerAndStoppedByTheLast)
{
    DecoderThreadManager pool(1);
    H264VideoPlayer a, b;
    pool.registerDecoder(&a);
    EXPECT_TRUE(pool.thread(0).threadRunning());
    pool.registerDecoder(&b);
    pool.releseDecoder(&a);
    EXPECT_TRUE(pool.thread(0).threadRunning());
    pool.releseDecoder(&b);
    EXPECT_FALSE(pool.thread(0).threadRunning());
    pool.registerDecoder(&b);
    EXPECT_TRUE(pool.thread(0).threadRunning());
    pool.releseDecoder(&b);
}

TEST(DecoderPoolThreads, ARaceOfReleaseAndRegisterLeavesNoPlayerWithoutAThread)
{
    DecoderThreadManager pool(1);
    H264VideoPlayer a, b;
    for (int i = 0; i < 8; ++i) {
        pool.registerDecoder(&a);
        std::barrier sync(2);
        std::thread releaser([&] {
            sync.arrive_and_wait();
            pool.releseDecoder(&a);
        });
        std::thread registrar([&] {
            sync.arrive_and_wait();
            pool.registerDecoder(&b);
        });
        releaser.join();
        registrar.join();
        ASSERT_EQ(pool.thread(0).playerCount(), 1);
        ASSERT_TRUE(pool.thread(0).threadRunning()) << "round " << i;
        pool.releseDecoder(&b);
    }
}

// A decode callback that holds the pool thread inside one player's step until released.
struct HeldDecode
{
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false, released = false;
    std::atomic<int> calls{0};

    static void hold(uintptr_t user, const uint8_t *, int32_t, const DecodeFrameInfo *, uintptr_t)
    {
        auto *self = reinterpret_cast<HeldDecode *>(user);
        self->calls.fetch_add(1);
        std::unique_lock<std::mutex> g(self->lock);
        self->entered = true;
        self->changed.notify_all();
        self->changed.wait(g, [self] { return self->released; });
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> g(lock);
        return changed.wait_for(g, std::chrono::seconds(10), [this] { return entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> g(lock);
        released = true;
        changed.notify_all();
    }
};

// An open player with a clip's frames queued, due at once.
void feed(H264VideoPlayer &p, const std::vector<clips::AccessUnit> &aus)
{
    p.open();
    p.setLivePlayFlag(true);
    p.setMaxDelayTime(0);
    int64_t ts = 0;
    for (size_t k = 0; k < aus.size(); ++k) {
        ts += 40000;
        AVData f = makeFrame(1, aus[k].key ? 1 : 2, ts, int(k) + 1, 160, 120, &aus[k].bytes);
        p.pushVideoFrame(&f);
    }
}

template <class F> bool finishesWithin(F step, std::chrono::milliseconds limit, std::future<void> *pending)
{
    *pending = std::async(std::launch::async, step);
    return pending->wait_for(limit) == std::future_status::ready;
}

TEST(DecoderPoolThreads, AddingAndRemovingDoNotWaitForAnotherPlayersDecoding)
{
    const auto aus = clips::cut(clips::make(clips::byName("h264-baseline"), 160, 120, 10));
    DecoderThreadManager pool(1);
    H264VideoPlayer busy, other, newcomer;
    HeldDecode held;
    feed(busy, aus);
    busy.setDecodeCallBack(reinterpret_cast<uintptr_t>(&held), HeldDecode::hold, 0);
    feed(other, aus);
    ASSERT_TRUE(pool.registerDecoder(&other));
    ASSERT_TRUE(pool.registerDecoder(&busy));
    ASSERT_TRUE(held.waitEntered()); // the one pool thread is now stuck in busy's step

    std::future<void> pending;
    const bool quick = finishesWithin(
        [&] {
            pool.registerDecoder(&newcomer);
            pool.releseDecoder(&newcomer);
            pool.releseDecoder(&other);
        },
        std::chrono::seconds(2), &pending);
    // Also while the busy player itself is being released (that release waits for its step).
    std::future<void> releasing = std::async(std::launch::async, [&] { pool.releseDecoder(&busy); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::future<void> pendingBeside;
    const bool quickBeside = finishesWithin(
        [&] {
            pool.registerDecoder(&newcomer);
            pool.releseDecoder(&newcomer);
        },
        std::chrono::seconds(2), &pendingBeside);
    held.release(); // lets a waiting release through before the verdict
    pending.wait();
    pendingBeside.wait();
    releasing.wait();
    EXPECT_TRUE(quick) << "register/release waited for another player's decoding";
    EXPECT_TRUE(quickBeside) << "register/release waited for the step of a player being released";
    EXPECT_FALSE(pool.thread(0).lists(&other));
    EXPECT_FALSE(pool.thread(0).lists(&busy));
    busy.close();
    other.close();
}

// A decode callback that, once, waits until another thread is closing its player and
// then plays a paused player and opens and plays a new one (each registers with the
// process's pool while the close waits for this very step).
struct PlayOthersWhileClosed
{
    H264VideoPlayer *paused = nullptr, *newcomer = nullptr;
    std::atomic<bool> closing{false}, done{false};
    std::promise<void> entered;

    static void step(uintptr_t user, const uint8_t *, int32_t, const DecodeFrameInfo *, uintptr_t)
    {
        auto *self = reinterpret_cast<PlayOthersWhileClosed *>(user);
        if (self->done.exchange(true))
            return;
        self->entered.set_value();
        while (!self->closing)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the close now waits for this step
        self->paused->play();
        self->newcomer->open();
        self->newcomer->play();
    }
};

TEST(DecoderPoolThreads, ACallbackPlaysAndOpensOthersWhileAnotherThreadClosesItsPlayer)
{
    const auto aus = clips::cut(clips::make(clips::byName("h264-baseline"), 160, 120, 10));
    H264VideoPlayer drawing, paused, newcomer;
    paused.open();
    paused.play();
    paused.pause();
    PlayOthersWhileClosed callback;
    callback.paused = &paused;
    callback.newcomer = &newcomer;
    std::future<void> entered = callback.entered.get_future();
    feed(drawing, aus);
    drawing.setDecodeCallBack(reinterpret_cast<uintptr_t>(&callback), PlayOthersWhileClosed::step, 0);
    drawing.play();
    ASSERT_EQ(entered.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    std::future<void> closed = std::async(std::launch::async, [&] {
        callback.closing = true;
        drawing.close();
    });
    if (closed.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // The pool is deadlocked: nothing can be cleaned up.
        ADD_FAILURE() << "closing the drawing player and its callback's play wait for each other";
        std::fflush(stdout);
        std::_Exit(1);
    }
    EXPECT_FALSE(paused.isPaused());
    EXPECT_TRUE(newcomer.isOpened());
    newcomer.close();
    paused.close();
}

TEST(DecoderPoolThreads, RemovingAPlayerWaitsForItsOwnStepAndNothingRunsItAfterwards)
{
    const auto aus = clips::cut(clips::make(clips::byName("h264-baseline"), 160, 120, 10));
    DecoderThreadManager pool(1);
    H264VideoPlayer busy;
    HeldDecode held;
    feed(busy, aus);
    busy.setDecodeCallBack(reinterpret_cast<uintptr_t>(&held), HeldDecode::hold, 0);
    ASSERT_TRUE(pool.registerDecoder(&busy));
    ASSERT_TRUE(held.waitEntered());

    std::future<void> pending;
    const bool early = finishesWithin([&] { pool.releseDecoder(&busy); }, std::chrono::milliseconds(300), &pending);
    EXPECT_FALSE(early) << "the release returned while the player's step still ran";
    held.release();
    pending.wait();
    const int calls = held.calls.load();
    EXPECT_GT(busy.queueCount(), 0); // frames left, yet no pass serves the player any more
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(held.calls.load(), calls);
    EXPECT_FALSE(pool.thread(0).threadRunning());
    busy.close();
}

double residentMiB()
{
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Players' decoders, queues and sessions are made and freed on threads that come and go, and
// what a thread's arena got back stays resident there. When a pool thread's last player
// leaves, that memory goes back to the system.
TEST(DecoderPoolThreads, TheLastPlayerOfAThreadHandsFreedMemoryBack)
{
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's allocator keeps memory its own way";
#endif
    constexpr size_t kBlock = 64 * 1024, kBlocks = 512; // 32 MiB in blocks below the mmap threshold
    std::vector<void *> pinned;
    std::thread([&] {
        std::vector<void *> blocks;
        blocks.reserve(kBlocks);
        pinned.reserve(kBlocks);
        for (size_t i = 0; i < kBlocks; ++i) {
            blocks.push_back(std::malloc(kBlock));
            std::memset(blocks.back(), 1, kBlock);
            pinned.push_back(std::malloc(3000)); // between the blocks: freed, they cannot merge and shrink the arena
        }
        for (void *b : blocks)
            std::free(b);
    }).join();
    const double before = residentMiB();
    DecoderThreadManager pool(1);
    H264VideoPlayer a;
    pool.registerDecoder(&a);
    pool.releseDecoder(&a);
    EXPECT_LT(residentMiB(), before - 16.0) << before << " MiB before";
    for (void *p : pinned)
        std::free(p);
}

} // namespace
