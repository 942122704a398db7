#pragma once

#include <QDateTime>

#include "foundation/UDataType.h"

// Conversions between the records' date-time (days since 30 December 1899, the fraction the
// time of day, local time) and the values bound to and read from statements.
QDateTime FromTDateTime(TDateTime value);
TDateTime ToTDateTime(const QDateTime &value);
