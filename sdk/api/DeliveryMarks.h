#pragma once
// The threads delivering one object's callbacks at a time, so that its Close can wait for the
// deliveries under way on other threads and never for its own. Every call is made under the
// owner's lock, with the owner's condition variable.

#include "api/CallbackScope.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class DeliveryMarks
{
public:
    void enter() { m_threads.push_back(std::this_thread::get_id()); }
    void leave(std::condition_variable &idle)
    {
        const auto it = std::find(m_threads.begin(), m_threads.end(), std::this_thread::get_id());
        if (it != m_threads.end())
            m_threads.erase(it);
        idle.notify_all();
    }
    // Until no other thread delivers. Inside a callback two closes may wait for each other's
    // thread (X's callback closes Y while Y's closes X): there the wait is bounded.
    void waitForOthers(std::unique_lock<std::mutex> &guard, std::condition_variable &idle) const
    {
        const auto self = std::this_thread::get_id();
        const auto othersDone = [&] {
            return std::all_of(m_threads.begin(), m_threads.end(), [&](std::thread::id t) { return t == self; });
        };
        if (CallbackScope::active())
            idle.wait_for(guard, std::chrono::milliseconds(kWaitInCallbackMs), othersDone);
        else
            idle.wait(guard, othersDone);
    }

private:
    static constexpr int kWaitInCallbackMs = 100;
    std::vector<std::thread::id> m_threads;
};
