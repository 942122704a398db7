#include "data/SqlDateTime.h"

#include <cmath>

namespace {
constexpr qint64 kMsPerDay = 86400000;
const QDate kEpoch(1899, 12, 30);
}  // namespace

QDateTime FromTDateTime(TDateTime value)
{
    const double days = std::floor(value);
    qint64 ms = qint64(std::llround((value - days) * double(kMsPerDay)));
    qint64 d = qint64(days);
    if (ms >= kMsPerDay) {
        ++d;
        ms -= kMsPerDay;
    }
    return QDateTime(kEpoch.addDays(d), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TDateTime ToTDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return 0;
    const QDateTime local = value.toLocalTime();
    return double(kEpoch.daysTo(local.date())) + double(local.time().msecsSinceStartOfDay()) / double(kMsPerDay);
}
