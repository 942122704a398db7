#pragma once
// How long the calling thread has waited, ready to run, for a processor (the kernel's
// /proc/thread-self/schedstat, second field). A bound on how long the window's thread stood
// still is the program's once the machine's share is taken out: on a loaded machine (the suite
// beside several builds) a ready thread can wait 100 ms and more before it runs, which is no
// work and no wait of the program's. 0 where the kernel does not keep the figure.
#include <cstdint>
#include <cstdio>

namespace vmtest {

inline int64_t runQueueWaitNs()
{
    FILE *f = std::fopen("/proc/thread-self/schedstat", "r");
    if (!f)
        return 0;
    unsigned long long running = 0, waiting = 0;
    const bool read = std::fscanf(f, "%llu %llu", &running, &waiting) == 2;
    std::fclose(f);
    return read ? int64_t(waiting) : 0;
}

// The longest time between two ticks of a thread's timer, and how much of it the thread waited
// for a processor: tick() at each tick, on the thread the timer runs on.
class StandStillMeter
{
public:
    // Starts over; the next tick counts from now.
    void restart(int64_t nowMs)
    {
        m_lastMs = nowMs;
        m_lastWaitNs = runQueueWaitNs();
    }
    void tick(int64_t nowMs)
    {
        const int64_t waitNs = runQueueWaitNs();
        const int64_t gap = nowMs - m_lastMs;
        const int64_t machine = (waitNs - m_lastWaitNs) / 1000000;
        m_lastMs = nowMs;
        m_lastWaitNs = waitNs;
        if (gap - machine > m_ownMs) {
            m_ownMs = gap - machine;
            m_ownGapMs = gap;
            m_ownMachineMs = machine;
        }
        if (gap > m_longestMs)
            m_longestMs = gap;
    }
    void reset()
    {
        m_ownMs = m_ownGapMs = m_ownMachineMs = m_longestMs = 0;
    }
    // The longest gap less the time the thread waited for a processor within it.
    int64_t ownMs() const { return m_ownMs; }
    // That gap as it was, and the machine's share of it.
    int64_t ownGapMs() const { return m_ownGapMs; }
    int64_t ownMachineMs() const { return m_ownMachineMs; }
    // The longest gap, the machine's share included.
    int64_t longestMs() const { return m_longestMs; }

private:
    int64_t m_lastMs = 0;
    int64_t m_lastWaitNs = 0;
    int64_t m_ownMs = 0, m_ownGapMs = 0, m_ownMachineMs = 0, m_longestMs = 0;
};

} // namespace vmtest
