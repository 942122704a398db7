// Time spans, sleeps, the millisecond tick counter and local date and time.
#ifndef MORVANE_BASE_TIMEVALUE_H
#define MORVANE_BASE_TIMEVALUE_H

#include <cstdint>
#include <ctime>
#include <string>

// A span of whole seconds and microseconds; neither part is negative.
class TimeValue
{
public:
    TimeValue();
    TimeValue(int seconds, int microseconds);

    void clear();
    int seconds() const { return m_seconds; }
    int microseconds() const { return m_microseconds; }

    // The current tick time (milliseconds of the monotonic clock).
    static TimeValue now();
    // The tick time of a given millisecond tick count.
    static TimeValue fromTicks(uint32_t ticks);

private:
    int m_seconds;
    int m_microseconds;
};

// Sleeps seconds x 1000 + microseconds / 1000 milliseconds.
void sleepFor(const TimeValue &span);

// Milliseconds of the monotonic clock, wrapping at 32 bits.
uint32_t tickCount();

// A date and time in the field order year, month (1-12), day of week
// (0 Sunday), day, hour, minute, second, milliseconds.
struct SYSTEMTIME
{
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek;
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};

// The local time of t, with the time-zone settings read afresh.
void localTime(time_t t, struct tm *out);

void localSystemTime(SYSTEMTIME *out);
// Seconds of local wall-clock time since 1970-01-01 (no time-zone correction).
uint32_t secondsSince1970(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                          uint32_t second);
uint32_t systemTimeToSeconds(const SYSTEMTIME *time, uint32_t *seconds);

// The local time as "%02d/%02d/%04d %02d:%02d:%02d" (style 1) or
// "%04d-%02d-%02d %02d:%02d:%02d" (any other style), written into out.
std::string &localTimeText(std::string &out, int style);

#endif
