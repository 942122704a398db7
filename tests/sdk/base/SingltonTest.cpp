#include "base/Singlton.h"

#include <gtest/gtest.h>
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

} // namespace
