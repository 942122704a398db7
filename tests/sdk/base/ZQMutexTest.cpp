#include "base/ZQMutex.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

// Another thread that locks the mutex, notes it and unlocks again; joined
// on destruction, so the test must have given the mutex up by then.
class Contender
{
public:
    explicit Contender(ZQMutex &mutex)
        : m_thread([this, &mutex] {
              mutex.lock();
              m_obtained = true;
              mutex.unlock();
          })
    {
    }
    ~Contender() { m_thread.join(); }

    bool obtainedWithin(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!m_obtained && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_obtained;
    }

private:
    std::atomic<bool> m_obtained{false};
    std::thread m_thread;
};

TEST(ZQMutexTest, FreshMutexIsValidAndCannotBeCreatedAgain)
{
    ZQMutex mutex;
    EXPECT_TRUE(mutex.isValid());
    EXPECT_EQ(-1, mutex.create());
}

TEST(ZQMutexTest, OwnerMayLockTwiceAndMustUnlockTwice)
{
    ZQMutex mutex;
    ASSERT_EQ(0, mutex.lock(__FILE__, __LINE__));
    ASSERT_EQ(0, mutex.lock(__FILE__, __LINE__));
    mutex.unlock(__FILE__, __LINE__);

    Contender other(mutex);
    EXPECT_FALSE(other.obtainedWithin(std::chrono::milliseconds(50)))
        << "one unlock of two released the mutex";
    mutex.unlock(__FILE__, __LINE__);
    EXPECT_TRUE(other.obtainedWithin(std::chrono::seconds(5)));
}

TEST(ZQMutexTest, ClosedOSMutexRefusesAtOnce)
{
    OSMutex mutex;
    ASSERT_TRUE(mutex.isValid());
    mutex.close();
    EXPECT_FALSE(mutex.isValid());
    EXPECT_EQ(-2, mutex.lock());
    EXPECT_EQ(-2, mutex.unlock());
    mutex.close();
    EXPECT_EQ(0u, mutex.key());
    EXPECT_EQ(0, mutex.create());
    EXPECT_EQ(0, mutex.lock());
    EXPECT_EQ(0, mutex.unlock());
}

TEST(ZQMutexTest, UseOfInvalidMutexThrowsWithPlace)
{
    ZQMutex mutex;
    mutex.osMutex()->close();
    ASSERT_FALSE(mutex.isValid());

    struct Case
    {
        std::function<void()> call;
        std::string place;
    };
    const Case cases[] = {
        {[&] { mutex.lock("Session.cpp", 120); }, "lock at line 120 of Session.cpp "},
        {[&] { mutex.unlock("Session.cpp", 130); }, "lock at line 130 of Session.cpp "},
        {[&] { mutex.lock(); }, "lock at line 34 of ZQMutex.h "},
        {[&] { mutex.unlock(); }, "lock at line 35 of ZQMutex.h "},
    };
    for (const Case &c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no exception for " << c.place;
        } catch (const std::runtime_error &e) {
            const std::string text = e.what();
            const size_t close = text.find(") not initialized(Key=0),");
            EXPECT_EQ(0u, text.rfind("Mutex(0x", 0)) << text;
            EXPECT_NE(std::string::npos, close) << text;
            EXPECT_EQ(std::string::npos, text.substr(8, close - 8).find_first_not_of("0123456789abcdef"))
                << text;
            EXPECT_EQ(c.place, text.substr(text.find("lock at line")));
        }
    }
}

TEST(ZQMutexTest, AbandonedMutexPassesToNextLocker)
{
    ZQMutex mutex;
    std::thread owner([&] { mutex.lock(); });
    owner.join();
    EXPECT_EQ(0, mutex.lock(__FILE__, __LINE__));
    // Now owned here: another thread must wait.
    Contender other(mutex);
    EXPECT_FALSE(other.obtainedWithin(std::chrono::milliseconds(50)));
    mutex.unlock(__FILE__, __LINE__);
    EXPECT_TRUE(other.obtainedWithin(std::chrono::seconds(5)));
}

TEST(ZQMutexTest, UnlockByNonOwnerLeavesMutexHeld)
{
    ZQMutex mutex;
    mutex.lock();
    std::thread stranger([&] { EXPECT_EQ(0, mutex.unlock()); });
    stranger.join();
    Contender other(mutex);
    EXPECT_FALSE(other.obtainedWithin(std::chrono::milliseconds(50)));
    mutex.unlock();
    EXPECT_TRUE(other.obtainedWithin(std::chrono::seconds(5)));
}

TEST(ZQMutexTest, ScopedLockReleasesOnException)
{
    ZQMutex mutex;
    try {
        ScopedMutexLock lock(&mutex, __FILE__, __LINE__);
        throw std::runtime_error("leave the block");
    } catch (const std::runtime_error &) {
    }
    Contender other(mutex);
    EXPECT_TRUE(other.obtainedWithin(std::chrono::seconds(5)));
}

} // namespace
