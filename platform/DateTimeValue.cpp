#include "platform/DateTimeValue.h"

#include <cmath>

namespace platform {
namespace {

constexpr qint64 msPerDay = 86'400'000;
// Year 9999 lies about 2.96 million days after the base day, year -9999 about 4.3 million before.
constexpr double farthestDay = 5'000'000;

qint64 baseDay() {
    static const qint64 day = QDate(1899, 12, 30).toJulianDay();
    return day;
}

struct DayAndTime {
    qint64 days = 0;
    qint64 ms = 0;
};

DayAndTime split(double value) {
    const double whole = std::trunc(value);
    DayAndTime parts{static_cast<qint64>(whole), std::llround(std::abs(value - whole) * msPerDay)};
    // Rounded up to midnight: the time always counts forward, so this is the next day.
    if (parts.ms >= msPerDay) {
        parts.ms -= msPerDay;
        ++parts.days;
    }
    return parts;
}

bool inRange(double value) {
    return std::isfinite(value) && std::abs(value) < farthestDay;
}

} // namespace

double toDateTimeValue(QDate date, QTime time) {
    const double days = static_cast<double>(date.toJulianDay() - baseDay());
    const double fraction = time.isValid() ? static_cast<double>(time.msecsSinceStartOfDay()) / msPerDay : 0;
    return days < 0 ? days - fraction : days + fraction;
}

QDate dateOfValue(double value) {
    if (!inRange(value))
        return {};
    const QDate date = QDate::fromJulianDay(baseDay() + split(value).days);
    return date.year() >= -9999 && date.year() <= 9999 ? date : QDate();
}

QTime timeOfValue(double value) {
    return inRange(value) ? QTime::fromMSecsSinceStartOfDay(static_cast<int>(split(value).ms)) : QTime();
}

} // namespace platform
