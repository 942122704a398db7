#include "base/TimeValue.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>

TimeValue::TimeValue() : m_seconds(0), m_microseconds(0)
{
}

TimeValue::TimeValue(int seconds, int microseconds)
    : m_seconds(seconds > 0 ? seconds : 0), m_microseconds(microseconds > 0 ? microseconds : 0)
{
}

void TimeValue::clear()
{
    m_seconds = 0;
    m_microseconds = 0;
}

TimeValue TimeValue::fromTicks(uint32_t ticks)
{
    const double s = ticks / 1000.0;
    TimeValue value;
    value.m_seconds = static_cast<int>(s);
    value.m_microseconds = static_cast<int>(static_cast<int64_t>(s * 1000000) % 1000000);
    return value;
}

TimeValue TimeValue::now()
{
    return fromTicks(tickCount());
}

uint32_t tickCount()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + ts.tv_nsec / 1000000);
}

void sleepFor(const TimeValue &span)
{
    const int64_t ms = static_cast<int64_t>(span.seconds()) * 1000 + span.microseconds() / 1000;
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

void localTime(time_t t, struct tm *out)
{
    // One thread at a time re-reads the time zone and converts.
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    tzset();
    localtime_r(&t, out);
}

void localSystemTime(SYSTEMTIME *out)
{
    tm local{};
    localTime(time(nullptr), &local);
    out->wYear = static_cast<uint16_t>(local.tm_year + 1900);
    out->wMonth = static_cast<uint16_t>(local.tm_mon + 1);
    out->wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
    out->wDay = static_cast<uint16_t>(local.tm_mday);
    out->wHour = static_cast<uint16_t>(local.tm_hour);
    out->wMinute = static_cast<uint16_t>(local.tm_min);
    out->wSecond = static_cast<uint16_t>(local.tm_sec);
    out->wMilliseconds = 0;
}

uint32_t secondsSince1970(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                          uint32_t second)
{
    // Count the year from March, so that February ends it.
    month -= 2;
    if (static_cast<int32_t>(month) <= 0) {
        month += 12;
        year -= 1;
    }
    const uint32_t days = year / 4 - year / 100 + year / 400 + 367 * month / 12 + day + 365 * year - 719499;
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

uint32_t systemTimeToSeconds(const SYSTEMTIME *time, uint32_t *seconds)
{
    *seconds =
        secondsSince1970(time->wYear, time->wMonth, time->wDay, time->wHour, time->wMinute, time->wSecond);
    return *seconds;
}

std::string &localTimeText(std::string &out, int style)
{
    tm local{};
    localTime(time(nullptr), &local);
    char text[100] = {};
    if (style == 1) {
        snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                 local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                 local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    }
    out = text;
    return out;
}
