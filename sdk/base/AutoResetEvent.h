// An auto-reset event: set() wakes one wait (or the next one), which clears it.
#ifndef MORVANE_BASE_AUTORESETEVENT_H
#define MORVANE_BASE_AUTORESETEVENT_H

#include <condition_variable>
#include <mutex>

class AutoResetEvent
{
public:
    void set();
    // True when the event was signalled within the time, false on time-out.
    bool wait(int milliseconds);

private:
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_set = false;
};

#endif
