#include "base/Singlton.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> deletions;

struct Named : ISinglton
{
    explicit Named(std::string n) : name(std::move(n)) {}
    ~Named() override { deletions.push_back(name); }
    std::string name;
};

TEST(SingltonRegistryTest, DeletesLastRegisteredFirstAndSkipsNull)
{
    deletions.clear();
    {
        SingltonRegistry registry;
        EXPECT_EQ(0, registry.add(new Named("A")));
        EXPECT_EQ(0, registry.add(nullptr));
        EXPECT_EQ(0, registry.add(new Named("B")));
        EXPECT_EQ(3u, registry.size());
    }
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), deletions);
}

TEST(SingltonRegistryTest, WorksWithoutAUsableLock)
{
    deletions.clear();
    {
        SingltonRegistry registry;
        registry.lock().close();
        EXPECT_EQ(-2, registry.add(new Named("C")));
        EXPECT_EQ(1u, registry.size());
    }
    EXPECT_EQ((std::vector<std::string>{"C"}), deletions);
}

struct Pool : Singlton<Pool>
{
    static inline int made = 0;
    Pool() { ++made; }
};

TEST(SingltonTest, InstanceIsMadeOnceAndRegistered)
{
    std::vector<std::thread> threads;
    std::vector<Pool *> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = Pool::instance(); });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(1, Pool::made);
    for (Pool *p : seen)
        EXPECT_EQ(Pool::instance(), p);
    EXPECT_EQ(1u, SingltonRegistry::instance().size());
}

// The end refuses new uses at once and waits for the one under way: it returns only after that
// use left (false while the bound passes before), and a use asked afterwards is refused.
TEST(SingltonUseTest, TheEndWaitsForTheUseUnderWayAndRefusesLaterOnes)
{
    std::atomic<bool> inside{false}, release{false}, workDone{false};
    std::thread holder([&] {
        const SingltonUse use;
        ASSERT_TRUE(use.admitted());
        inside = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        workDone = true;
    });
    while (!inside)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(endSingltonUses(50));
    EXPECT_FALSE(SingltonUse().admitted());
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        release = true;
    });
    EXPECT_TRUE(endSingltonUses(10000));
    EXPECT_TRUE(workDone);
    EXPECT_FALSE(SingltonUse().admitted());
    holder.join();
    releaser.join();
}

// A use still inside when the registry goes (a thread held in a host's callback): its objects are
// left to the process's end rather than deleted under it.
TEST(SingltonUseTest, TheRegistryLeavesItsObjectsWhileAUseStaysInside)
{
    deletions.clear();
    std::atomic<bool> inside{false}, release{false};
    std::thread holder([&] {
        const SingltonUse use;
        inside = use.admitted();
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!inside)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        SingltonRegistry registry;
        static Named *kept = new Named("D"); // reachable, for the leak checker
        registry.add(kept);
    }
    EXPECT_TRUE(deletions.empty());
    release = true;
    holder.join();
}

} // namespace
