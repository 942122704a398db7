#include "base/AutoResetEvent.h"

#include <chrono>

void AutoResetEvent::set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
    }
    m_signal.notify_one();
}

bool AutoResetEvent::wait(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_signal.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_set; }))
        return false;
    m_set = false;
    return true;
}
