#include "base/HighResTimer.h"

#include <ctime>

namespace {
constexpr uint64_t NanosecondsPerSecond = 1000000000ull;

uint64_t readCounter()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * NanosecondsPerSecond + static_cast<uint64_t>(ts.tv_nsec);
}
} // namespace

uint64_t counterToMicroseconds(uint64_t counter, uint64_t frequency)
{
    if (frequency == 0)
        return 0;
    return (counter / frequency) * 1000000ull + (counter % frequency) * 1000000ull / frequency;
}

HighResTimer::HighResTimer() : m_frequency(NanosecondsPerSecond), m_start(0), m_end(0)
{
}

int64_t HighResTimer::now() const
{
    return static_cast<int64_t>(counterToMicroseconds(readCounter(), m_frequency));
}

int64_t HighResTimer::start()
{
    m_start = now();
    return m_start;
}

int64_t HighResTimer::stop()
{
    m_end = now();
    return m_end;
}

int64_t HighResTimer::elapsed() const
{
    return m_end - m_start;
}
