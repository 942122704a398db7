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

// How long a Close waits for a callback of its object under way on another thread before it
// returns; that callback is then the object's last.
constexpr int kCloseCallbackWaitMs = 100;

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
    // Until no other thread delivers, or boundMs (-1: no bound). Inside a callback two closes may
    // wait for each other's thread (X's callback closes Y while Y's closes X): there the wait is
    // bounded whatever boundMs says. True when no other thread delivers any more.
    bool waitForOthers(std::unique_lock<std::mutex> &guard, std::condition_variable &idle, int boundMs = -1) const
    {
        const auto self = std::this_thread::get_id();
        const auto othersDone = [&] {
            return std::all_of(m_threads.begin(), m_threads.end(), [&](std::thread::id t) { return t == self; });
        };
        if (CallbackScope::active())
            boundMs = boundMs < 0 ? kWaitInCallbackMs : std::min(boundMs, kWaitInCallbackMs);
        if (boundMs < 0) {
            idle.wait(guard, othersDone);
            return true;
        }
        return idle.wait_for(guard, std::chrono::milliseconds(boundMs), othersDone);
    }

private:
    static constexpr int kWaitInCallbackMs = 100;
    std::vector<std::thread::id> m_threads;
};
