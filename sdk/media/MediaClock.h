// The one clock of playback: system time in microseconds, sleeps and waits on
// wake-up events. Tests install a manual clock so that pacing needs no real time.
#ifndef MORVANE_MEDIA_MEDIACLOCK_H
#define MORVANE_MEDIA_MEDIACLOCK_H

#include <cstdint>

class MediaClock
{
public:
    virtual ~MediaClock() = default;
    // Monotonic system time in microseconds.
    virtual int64_t now() = 0;
    virtual void sleepMs(int ms) = 0;
    // Waits up to ms for any of the eventfds to be signalled (and consumes it):
    // its index, -1 after the time-out, -2 when the wait failed.
    virtual int waitEvents(const int *fds, int count, int ms) = 0;
};

// The process-wide clock (the monotonic system clock unless a test set another).
MediaClock &mediaClock();
// Installs a clock (null restores the system clock); the caller keeps ownership.
void setMediaClock(MediaClock *clock);

// A clock that moves only when told to, or by the time slept or waited on it.
class ManualMediaClock : public MediaClock
{
public:
    explicit ManualMediaClock(int64_t start = 1000000000) : m_now(start) {}
    int64_t now() override;
    void sleepMs(int ms) override;
    int waitEvents(const int *fds, int count, int ms) override;
    void advance(int64_t microseconds);
    // Total milliseconds slept or waited so far.
    int64_t sleptMs() const;

private:
    int64_t m_now;
    int64_t m_slept = 0;
};

// Auto-reset wake-up event over an eventfd.
class WakeEvent
{
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent &) = delete;
    WakeEvent &operator=(const WakeEvent &) = delete;
    void signal();
    // True when the event was signalled (it is reset).
    bool consume();
    int fd() const { return m_fd; }

private:
    int m_fd;
};

#endif
