// The handle manager: drawing reserves the value at once (no two threads get the same one),
// a full table fails the Open cleanly, kinds are kept apart, and a strong reference outlives a
// concurrent close.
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
    }
    EXPECT_EQ(nullptr, manager.removeObject(handle, HandleKind::LivePlayer)) << "another kind removes nothing";
    EXPECT_NE(nullptr, manager.removeObject(handle, HandleKind::PTZController));
    EXPECT_EQ(-3, manager.lookup(handle, HandleKind::PTZController, out));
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
} // namespace
