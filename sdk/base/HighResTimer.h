// A microsecond stopwatch on the monotonic clock.
#ifndef MORVANE_BASE_HIGHRESTIMER_H
#define MORVANE_BASE_HIGHRESTIMER_H

#include <cstdint>

// counter / frequency seconds in microseconds, without overflowing for large counters.
uint64_t counterToMicroseconds(uint64_t counter, uint64_t frequency);

class HighResTimer
{
public:
    HighResTimer();

    int64_t start();
    int64_t stop();
    // Stop time minus start time, in microseconds.
    int64_t elapsed() const;

private:
    int64_t now() const;

    uint64_t m_frequency;
    int64_t m_start;
    int64_t m_end;
};

#endif
