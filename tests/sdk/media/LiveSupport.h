// Helpers of the live session and live player tests: a session clock the test moves by hand
// (its short sleeps are counted), a notification poster that records what was posted, and a
// consumer that counts the frames it gets.
#ifndef TESTS_SDK_MEDIA_LIVESUPPORT_H
#define TESTS_SDK_MEDIA_LIVESUPPORT_H

#include "../services/LiveDevice.h"
#include "MediaClips.h"

#include "media/NotifyPoster.h"
#include "media/RemoteAVSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace livetest {

using namespace std::chrono_literals;

// Whole seconds set by the test; every short sleep is counted and lasts 1 ms of real time.
class TestClock : public AVSessionClock
{
public:
    int64_t nowSeconds() override { return m_now; }
    void sleepShort() override
    {
        ++m_sleeps;
        std::this_thread::sleep_for(1ms);
    }
    void set(int64_t seconds) { m_now = seconds; }
    void advance(int64_t seconds) { m_now += seconds; }
    int64_t now() const { return m_now; }
    // Waits until the loop slept twice more: it has looked at the clock since the last change.
    bool settle(std::chrono::milliseconds timeout = 5000ms)
    {
        const int64_t target = m_sleeps + 2;
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (m_sleeps < target) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

private:
    std::atomic<int64_t> m_now{1000};
    std::atomic<int64_t> m_sleeps{0};
};

struct Posted
{
    uint64_t window;
    uint32_t message;
    int64_t state;
    int64_t lParam;
};

// Records every posted notification (installed for the life of the object).
class NotifyRecorder
{
public:
    NotifyRecorder() : m_previous(setNotifyPoster(&NotifyRecorder::post)), m_outer(s_self) { s_self = this; }
    ~NotifyRecorder() { setNotifyPoster(m_previous), s_self = m_outer; }

    std::vector<Posted> all()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_posted;
    }
    std::vector<int64_t> states()
    {
        std::vector<int64_t> out;
        for (const Posted &p : all())
            out.push_back(p.state);
        return out;
    }
    // Waits until the posted states begin with the given ones.
    ::testing::AssertionResult waitFor(const std::vector<int64_t> &prefix, std::chrono::milliseconds timeout = 8000ms)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        const bool ok = m_changed.wait_for(guard, timeout, [&] {
            if (m_posted.size() < prefix.size())
                return false;
            for (size_t i = 0; i < prefix.size(); ++i)
                if (m_posted[i].state != prefix[i])
                    return false;
            return true;
        });
        if (ok)
            return ::testing::AssertionSuccess();
        std::string got;
        for (const Posted &p : m_posted)
            got += std::to_string(p.state) + " ";
        return ::testing::AssertionFailure() << "posted states: " << got;
    }

private:
    static bool post(uint64_t window, uint32_t message, int64_t state, int64_t lParam)
    {
        NotifyRecorder *self = s_self;
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_posted.push_back({window, message, state, lParam});
        self->m_changed.notify_all();
        return true;
    }

    static inline NotifyRecorder *s_self = nullptr;
    NotifyPoster m_previous;
    NotifyRecorder *m_outer;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Posted> m_posted;
};

// Counts frames; answers `answer` (non-zero makes the producer drop it).
class CountingConsumer : public IAVConsumer
{
public:
    explicit CountingConsumer(int id, int answer = 0) : m_answer(answer) { setConsumerId(id); }
    int onAVData(AVData *data) override
    {
        if (data->getMediaType() == 1)
            ++video;
        ++frames;
        return m_answer;
    }
    bool waitFrames(int count, std::chrono::milliseconds timeout = 8000ms) const
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (frames < count) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    std::atomic<int> frames{0};
    std::atomic<int> video{0};

private:
    int m_answer;
};

// Waits until cond() holds.
template <class Cond> bool eventually(Cond cond, std::chrono::milliseconds timeout = 8000ms)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The device session ids the simulator gave at each login, and those logged out.
inline std::vector<int64_t> loggedSessions(const servicetest::LiveDevice &device, int cmd)
{
    std::vector<int64_t> out;
    for (const testsupport::Json &entry : device.commands(cmd))
        if (entry.has("session"))
            out.push_back(entry["session"].asInt());
    return out;
}

// A clip made by the simulator's makemedia (pattern "testsrc", "bars" or "marker"), made once
// per test run and shared by the test processes (clips::makeOnce).
inline std::string makeClip(const std::string &codec, const std::string &pattern, const std::string &size = "320x240",
                            double seconds = 1.0)
{
    const std::string path = clips::folder() + "/devsim-" + pattern + "-" + size + "-" + std::to_string(seconds) + "." + codec;
    clips::makeOnce(path, "python3 " + vmtest::sourcePath("tools/devsim/makemedia.py") + " --codec " + codec +
                              " --pattern " + pattern + " --size " + size + " --seconds " + std::to_string(seconds) +
                              " @OUT@");
    return path;
}

// The names of this process's threads.
inline std::vector<std::string> threadNames()
{
    std::vector<std::string> out;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "comm");
        std::string name;
        std::getline(in, name);
        out.push_back(name);
    }
    return out;
}

inline size_t sessionThreads()
{
    const std::vector<std::string> names = threadNames();
    return size_t(std::count(names.begin(), names.end(), std::string("RemoteAVSession")));
}

} // namespace livetest

#endif
