// The keep-alive workers: a job that waits (a device that does not answer) holds up no other job
// for longer than the queue's grow delay, a burst of quick jobs is taken by the few threads
// there are, and a stop waits for the jobs under way and drops the queued ones.
#include "protocol/KeepAliveWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

// A latch the held jobs wait on.
struct Gate
{
    std::mutex lock;
    std::condition_variable cv;
    bool open = false;
    void wait()
    {
        std::unique_lock<std::mutex> guard(lock);
        cv.wait(guard, [this] { return open; });
    }
    void release()
    {
        std::lock_guard<std::mutex> guard(lock);
        open = true;
        cv.notify_all();
    }
};

// Opens the gate when the test leaves, before the workers are stopped.
struct Opener
{
    Gate &gate;
    ~Opener() { gate.release(); }
};

TEST(KeepAliveWorkers, AJobThatWaitsHoldsUpNoOther)
{
    Gate gate;
    std::promise<Clock::time_point> ran;
    std::atomic<int> held{0};
    KeepAliveWorkers workers("test");
    Opener opener{gate};
    // More held jobs than the base threads: each needs a thread of its own.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(workers.post([&] {
            ++held;
            gate.wait();
        }));
    const auto posted = Clock::now();
    ASSERT_TRUE(workers.post([&] { ran.set_value(Clock::now()); }));
    auto done = ran.get_future();
    // The grow delay is 100 ms; the rest is room for a loaded machine (it used to wait for all).
    ASSERT_EQ(std::future_status::ready, done.wait_for(std::chrono::seconds(3)));
    EXPECT_LT(done.get() - posted, std::chrono::seconds(2));
    // Every held job got a thread of its own too (the last may start just after the quick one).
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (held.load() < 6 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(6, held.load());
    // One thread per held job and the quick one's, the two base threads: no more.
    EXPECT_LE(workers.threadCount(), 9u);
    gate.release();
    workers.stop();
    EXPECT_EQ(0u, workers.threadCount());
}

TEST(KeepAliveWorkers, QuickJobsNeedFewThreads)
{
    KeepAliveWorkers workers("test");
    std::atomic<int> ran{0};
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 64; ++i)
            ASSERT_TRUE(workers.post([&] { ++ran; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (ran.load() < 5 * 64 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(5 * 64, ran.load());
    // Two base threads; one or two more when a burst met a slow moment.
    EXPECT_LE(workers.threadCount(), 8u);
}

TEST(KeepAliveWorkers, StopWaitsForTheRunningJobAndDropsTheQueued)
{
    Gate gate;
    std::atomic<bool> finished{false}, queuedRan{false};
    std::promise<void> again;
    KeepAliveWorkers workers("test", 1);
    Opener opener{gate};
    ASSERT_TRUE(workers.post([&] {
        gate.wait();
        finished = true;
    }));
    ASSERT_TRUE(workers.post([&] { queuedRan = true; })); // one thread at most: this one waits
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto stopped = std::async(std::launch::async, [&] { workers.stop(); });
    EXPECT_EQ(std::future_status::timeout, stopped.wait_for(std::chrono::milliseconds(200)));
    gate.release();
    stopped.get();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(queuedRan);
    EXPECT_FALSE(workers.post([] {}));
    workers.restart();
    ASSERT_TRUE(workers.post([&] { again.set_value(); }));
    EXPECT_EQ(std::future_status::ready, again.get_future().wait_for(std::chrono::seconds(3)));
}

} // namespace
