#pragma once

#include "foundation/UDataType.h"

#include <QDateTime>

// Conversions between the client's date-time values (days since 30 December 1899, the fraction
// the time of day) and Qt's local date and time.
namespace DateTimeValue {

QDateTime ToQt(TDateTime value);
TDateTime FromQt(const QDateTime &dt);
TDateTime FromDate(const QDate &date);
TDateTime Now();
TDateTime Today();

}  // namespace DateTimeValue
