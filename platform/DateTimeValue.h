#pragma once

#include <QDate>
#include <QTime>

namespace platform {

// The platform's date-time value: the whole part counts the days since 1899-12-30, the fraction
// is the time of day. It is wall-clock time without a time zone, so no daylight-saving change
// skips or repeats an hour. Before that day the whole part is negative and the fraction still
// counts forward from midnight: -1.25 is 1899-12-29 06:00.
double toDateTimeValue(QDate date, QTime time);

// The day and the time of day of a value, to the millisecond; an invalid date for a value that
// is not finite or lies beyond year 9999 either way.
QDate dateOfValue(double value);
QTime timeOfValue(double value);

} // namespace platform
