// The handle manager: drawing reserves the value at once (no two threads get the same one),
// a full table fails the Open cleanly, kinds are kept apart, a strong reference outlives a
// concurrent close, and a close waits for a call in flight that borrowed the object.
#include "api/SDKHandleManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {
TEST(HandleManagerTest, CommonOpeningCodes)
{
    SDKHandleManager manager;
    int handle = 0;
    ASSERT_EQ(0, manager.allocHandle(&handle));
    std::shared_ptr<void> out;
    EXPECT_EQ(-3, manager.lookup(handle, HandleKind::PTZController, out)) << "reserved, not yet registered";
    ASSERT_TRUE(manager.registerObject(handle, HandleKind::PTZController, std::make_shared<int>(7)));
    EXPECT_FALSE(manager.registerObject(handle, HandleKind::PTZController, std::make_shared<int>(8)));

    struct Case
    {
        int handle;
        HandleKind kind;
        bool checkValid;
        int result;
    } cases[] = {
        {0, HandleKind::PTZController, true, -4},        {0, HandleKind::Login, false, -4},
        {handle, HandleKind::PTZController, true, 0},    {handle, HandleKind::LivePlayer, true, -4},
        {handle, HandleKind::VideoController, true, -4}, {handle, HandleKind::Login, false, -4},
        {10000, HandleKind::Login, true, -3},            {-1, HandleKind::Login, true, -3},
        {10000, HandleKind::Login, false, -4},
    };
    for (const Case &c : cases) {
        std::shared_ptr<void> found;
        EXPECT_EQ(c.result, manager.lookup(c.handle, c.kind, found, c.checkValid)) << c.handle;
        EXPECT_EQ(c.result == 0, found != nullptr);
        Borrowed<int> borrowed;
        EXPECT_EQ(c.result, manager.borrow(c.handle, c.kind, borrowed, c.checkValid)) << c.handle;
        EXPECT_EQ(c.result == 0 ? 7 : -1, borrowed.get() ? *borrowed : -1);
    }
    EXPECT_EQ(nullptr, manager.removeObject(handle, HandleKind::LivePlayer)) << "another kind removes nothing";
    EXPECT_NE(nullptr, manager.removeObject(handle, HandleKind::PTZController));
    EXPECT_EQ(-3, manager.lookup(handle, HandleKind::PTZController, out));
    Borrowed<int> gone;
    EXPECT_EQ(-3, manager.borrow(handle, HandleKind::PTZController, gone));
}

TEST(HandleManagerTest, AFullTableFailsTheNextOpenAndAClosedValueComesBack)
{
    SDKHandleManager manager;
    std::set<int> seen;
    for (int i = 0; i < SDKHandleManager::kMaxHandle; ++i) {
        int handle = 0;
        ASSERT_EQ(0, manager.allocHandle(&handle)) << i;
        ASSERT_GE(handle, 1);
        ASSERT_LE(handle, SDKHandleManager::kMaxHandle);
        ASSERT_TRUE(seen.insert(handle).second) << "drawn twice: " << handle;
        ASSERT_TRUE(manager.registerObject(handle, HandleKind::LivePlayer, std::make_shared<int>(i)));
    }
    EXPECT_EQ(size_t(SDKHandleManager::kMaxHandle), manager.count());
    int handle = -7;
    EXPECT_EQ(SDKHandleManager::kNoFreeHandle, manager.allocHandle(&handle));
    EXPECT_EQ(-7, handle) << "nothing written when no value is free";
    manager.removeObject(4321, HandleKind::LivePlayer);
    ASSERT_EQ(0, manager.allocHandle(&handle));
    EXPECT_EQ(4321, handle);
    manager.releaseHandle(4321);
    ASSERT_EQ(0, manager.allocHandle(&handle));
    EXPECT_EQ(4321, handle) << "a released reservation is free again";
}

TEST(HandleManagerTest, ConcurrentDrawsNeverShareAValue)
{
    SDKHandleManager manager;
    std::mutex lock;
    std::vector<int> all;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            std::vector<int> mine;
            for (int i = 0; i < 1000; ++i) {
                int handle = 0;
                if (manager.allocHandle(&handle) == 0)
                    mine.push_back(handle);
            }
            std::lock_guard<std::mutex> guard(lock);
            all.insert(all.end(), mine.begin(), mine.end());
        });
    }
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(8000u, all.size());
    EXPECT_EQ(all.size(), std::set<int>(all.begin(), all.end()).size());
}

TEST(HandleManagerTest, AReferenceTakenBeforeACloseStaysUsable)
{
    SDKHandleManager manager;
    int handle = 0;
    ASSERT_EQ(0, manager.allocHandle(&handle));
    auto object = std::make_shared<std::vector<int>>(1000, 5);
    std::weak_ptr<std::vector<int>> watch = object;
    ASSERT_TRUE(manager.registerObject(handle, HandleKind::PTZController, object));
    object.reset();
    std::shared_ptr<std::vector<int>> inUse;
    ASSERT_EQ(0, manager.find(handle, HandleKind::PTZController, inUse));
    manager.removeObject(handle, HandleKind::PTZController);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(5, (*inUse)[999]);
    inUse.reset();
    EXPECT_TRUE(watch.expired());
}

// A call holding a borrowed object: a Close on another thread takes the handle out at once (new
// calls answer -3) but returns only when the call ends, so the object is never freed or closed
// under it. The closing thread's own borrow does not hold it up, and nested borrows beyond the
// thread's marks still work.
TEST(HandleManagerTest, ACloseWaitsForACallInFlight)
{
    SDKHandleManager manager;
    int handle = 0;
    ASSERT_EQ(0, manager.allocHandle(&handle));
    auto object = std::make_shared<std::vector<int>>(1000, 5);
    std::weak_ptr<std::vector<int>> watch = object;
    ASSERT_TRUE(manager.registerObject(handle, HandleKind::LivePlayer, std::move(object)));

    Borrowed<std::vector<int>> inCall;
    ASSERT_EQ(0, manager.borrow(handle, HandleKind::LivePlayer, inCall));
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        std::shared_ptr<void> removed = manager.removeObject(handle, HandleKind::LivePlayer);
        closed = removed != nullptr;
    });
    Borrowed<std::vector<int>> late;
    int r = 0;
    for (int i = 0; i < 100000 && (r = manager.borrow(handle, HandleKind::LivePlayer, late)) == 0; ++i) {
        late.reset();
        std::this_thread::yield();
    }
    EXPECT_EQ(-3, r) << "the handle is out of the table while the close waits";
    EXPECT_FALSE(closed.load()) << "the close returned under a call in flight";
    EXPECT_EQ(5, (*inCall)[999]);
    inCall.reset();
    closer.join();
    EXPECT_TRUE(closed.load());
    EXPECT_TRUE(watch.expired());

    // Own borrows, more of them than a thread has marks, and a close on the same thread.
    ASSERT_EQ(0, manager.allocHandle(&handle));
    ASSERT_TRUE(manager.registerObject(handle, HandleKind::PTZController, std::make_shared<int>(9)));
    std::vector<Borrowed<int>> nested(8);
    for (auto &b : nested) {
        ASSERT_EQ(0, manager.borrow(handle, HandleKind::PTZController, b));
        EXPECT_EQ(9, *b);
    }
    EXPECT_NE(nullptr, manager.removeObject(handle, HandleKind::PTZController));
}

// Readers on many threads borrow the same handles while a writer closes them and opens new
// ones: a borrowed object is never one that its Close has already finished with.
TEST(HandleManagerTest, BorrowsRaceCloses)
{
    SDKHandleManager manager;
    constexpr int kShared = 16;
    std::vector<std::atomic<int>> values(kShared);
    auto open = [&] {
        int v = 0;
        EXPECT_EQ(0, manager.allocHandle(&v));
        EXPECT_TRUE(manager.registerObject(v, HandleKind::VideoController, std::make_shared<std::atomic<int>>(1)));
        return v;
    };
    for (auto &v : values)
        v = open();
    std::atomic<bool> stop{false};
    std::atomic<long> found{0}, broken{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&, t] {
            for (size_t i = size_t(t); !stop; ++i) {
                Borrowed<std::atomic<int>> b;
                const int r = manager.borrow(values[i % kShared].load(), HandleKind::VideoController, b);
                if (r == 0) {
                    ++found;
                    if (b->load() != 1)
                        ++broken;
                } else if (r != -3) {
                    ++broken;
                }
            }
        });
    }
    while (found < 1000)
        std::this_thread::yield();
    const long before = found;
    for (int round = 0; round < 1000 || (found - before < 5000 && round < 1000000); ++round) {
        std::atomic<int> &slot = values[size_t(round % kShared)];
        const int old = slot.load();
        slot = open();
        std::shared_ptr<void> removed = manager.removeObject(old, HandleKind::VideoController);
        ASSERT_NE(nullptr, removed);
        static_cast<std::atomic<int> *>(removed.get())->store(0); // closed: no call may see this
    }
    stop = true;
    for (auto &t : readers)
        t.join();
    EXPECT_GE(found - before, 5000) << "the readers ran during the closes";
    EXPECT_EQ(0, broken.load());
}
} // namespace
