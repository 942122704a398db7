// System and manual playback clocks, and the eventfd wake-up event.
#include "media/MediaClock.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// Supplies playback with time, sleeps and waits through one replaceable process-wide clock, read
// from the system or moved by hand. WakeEvent wraps an eventfd whose descriptor is passed to
// waitEvents(), so a thread can sleep until a time-out or a signal, whichever comes first. Both
// clocks consume the event they report.
class SystemMediaClock : public MediaClock
{
public:
    int64_t now() override
    {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        // Nanoseconds are cut, not rounded: 5 s and 250,000,999 ns give 5,250,000.
        return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
    }
    void sleepMs(int ms) override
    {
        if (ms <= 0)
            return;
        timespec ts{ms / 1000, long(ms % 1000) * 1000000};
        // nanosleep writes the time left back into ts, so a sleep interrupted by a signal handler
        // continues with the remainder only.
        while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
        }
    }
    int waitEvents(const int *fds, int count, int ms) override
    {
        std::vector<pollfd> p(size_t(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i)
            p[size_t(i)] = pollfd{fds[i], POLLIN, 0};
        const int r = poll(p.data(), nfds_t(p.size()), ms);
        // This includes a poll interrupted by a signal handler, so -2 can also come from a
        // harmless interruption.
        if (r < 0)
            return -2;
        for (int i = 0; i < count; ++i) {
            // The lowest signalled index wins; other signalled events are not read and are
            // reported by later calls. The read resets the counter, so several signals to one
            // event count as one wake-up.
            if (p[size_t(i)].revents & POLLIN) {
                uint64_t v;
                if (read(fds[i], &v, sizeof v) < 0) {
                }
                return i;
            }
        }
        return -1;
    }
};

// Never destroyed: a player's thread may still read the clock while the process's static
// objects go away at exit.
SystemMediaClock &systemClock()
{
    static SystemMediaClock *clock = new SystemMediaClock;
    return *clock;
}

// Null: the system clock.
std::atomic<MediaClock *> s_clock{nullptr};

} // namespace

MediaClock &mediaClock()
{
    // Acquire pairs with the release in setMediaClock(), so a thread that sees the new pointer
    // also sees the finished object. An installed clock must outlive every use of the returned
    // reference.
    MediaClock *clock = s_clock.load(std::memory_order_acquire);
    return clock ? *clock : systemClock();
}

void setMediaClock(MediaClock *clock)
{
    s_clock.store(clock, std::memory_order_release);
}

namespace {
// One lock for all manual clocks, guarding their m_now and m_slept.
std::mutex s_manualLock;
}

int64_t ManualMediaClock::now()
{
    std::lock_guard<std::mutex> g(s_manualLock);
    return m_now;
}

void ManualMediaClock::sleepMs(int ms)
{
    if (ms <= 0)
        return;
    std::lock_guard<std::mutex> g(s_manualLock);
    m_now += int64_t(ms) * 1000;
    m_slept += ms;
}

// Never really blocks: a signalled event returns at once without moving time, otherwise the whole
// ms passes on the clock, so 20 adds 20,000 microseconds. s_manualLock must not be held here, as
// sleepMs() takes it.
int ManualMediaClock::waitEvents(const int *fds, int count, int ms)
{
    std::vector<pollfd> p(size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        p[size_t(i)] = pollfd{fds[i], POLLIN, 0};
    if (count > 0 && poll(p.data(), nfds_t(p.size()), 0) > 0) {
        for (int i = 0; i < count; ++i) {
            if (p[size_t(i)].revents & POLLIN) {
                uint64_t v;
                if (read(fds[i], &v, sizeof v) < 0) {
                }
                return i;
            }
        }
    }
    sleepMs(ms);
    return -1;
}

void ManualMediaClock::advance(int64_t microseconds)
{
    std::lock_guard<std::mutex> g(s_manualLock);
    // Time moved this way is not counted in sleptMs().
    m_now += microseconds;
}

int64_t ManualMediaClock::sleptMs() const
{
    std::lock_guard<std::mutex> g(s_manualLock);
    return m_slept;
}

// Non-blocking, so consume() on an unsignalled event returns false at once. If eventfd fails, m_fd
// is negative and signal() and consume() do nothing.
WakeEvent::WakeEvent() : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeEvent::~WakeEvent()
{
    if (m_fd >= 0)
        close(m_fd);
}

void WakeEvent::signal()
{
    const uint64_t one = 1;
    if (m_fd >= 0 && write(m_fd, &one, sizeof one) < 0) {
        // Already at its maximum: it stays signalled.
    }
}

bool WakeEvent::consume()
{
    uint64_t v = 0;
    return m_fd >= 0 && read(m_fd, &v, sizeof v) == sizeof v;
}
