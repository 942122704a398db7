// A process-wide counter of 100 ms ticks kept by its own thread "ZQRoughTimer".
// Not a precise clock: a tick lasts 100 ms plus the loop's own time.
#ifndef MORVANE_BASE_ZQROUGHTIMER_H
#define MORVANE_BASE_ZQROUGHTIMER_H

#include "base/GThread.h"
#include "base/SafePointer.h"

#include <atomic>

class ZQRoughTimer
{
public:
    ~ZQRoughTimer();

    // The process-wide timer, made and started on first use.
    static SafePointer<ZQRoughTimer> instance();
    // The current tick count; never negative.
    static int ticks();
    // The count after one more tick: past the largest int it starts again at 0.
    static int nextTick(int count);

    // 0, or -12 when the thread cannot be started.
    int start();
    // One pass of the timer's loop.
    int tick();

private:
    ZQRoughTimer();

    SafePointer<GThread> m_thread;
    static std::atomic<int> s_ticks;
};

#endif
