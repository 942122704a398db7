/*
 * Converts between day counts whose zero is 30 December 1899 and Qt's dates and times, by way of
 * Julian day numbers and whole milliseconds.
 */
#include "foundation/DateTimeValue.h"

#include <cmath>

namespace {

const qint64 kDay0 = QDate(1899, 12, 30).toJulianDay();
constexpr qint64 kMsPerDay = 86400000;

}  // namespace

namespace DateTimeValue {

QDateTime ToQt(TDateTime value)
{
    // A negative value counts its whole days backwards, its fraction still forwards.
    const double whole = std::trunc(value);
    qint64 ms = qint64(std::llround(std::fabs(value - whole) * kMsPerDay));
    qint64 days = qint64(whole);
    // Rounding can reach a full 86400000 ms, which QTime does not accept as a time of day, so it
    // becomes midnight of the next day.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++days;
    }
    return QDateTime(QDate::fromJulianDay(kDay0 + days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TDateTime FromQt(const QDateTime &dt)
{
    const qint64 days = dt.date().toJulianDay() - kDay0;
    const double frac = double(dt.time().msecsSinceStartOfDay()) / kMsPerDay;
    // Mirrors ToQt: 29 December 1899, 06:00, is day -1 with fraction 0.25, so -1.25.
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

TDateTime FromDate(const QDate &date)
{
    return double(date.toJulianDay() - kDay0);
}

TDateTime Now()
{
    return FromQt(QDateTime::currentDateTime());
}

TDateTime Today()
{
    return FromDate(QDate::currentDate());
}

}  // namespace DateTimeValue
