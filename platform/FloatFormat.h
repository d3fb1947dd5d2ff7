#pragma once

#include "platform/LocaleCache.h"

#include <QString>
#include <QStringView>

namespace platform {

// Writes a value with a number pattern, with the decimal and thousands separators of
// QLocale() but always with the digits "0" to "9":
//   "0"    a digit that is always written;
//   "#"    a digit written only when significant (no leading zeros, no trailing decimal zeros);
//   "."    the decimal separator, left out when no decimal digit follows it;
//   ","    before the point: thousands separators between groups of three integer digits;
//   "E+0"  after the mantissa: scientific form, one integer digit, the exponent with its sign
//          and at least as many digits as there are "0"s.
// Other characters are not supported and are ignored. The exact value is rounded half away
// from zero at the last written digit; "-" leads a negative value unless it rounds to zero.
// Not-a-number and the infinities are written "NAN", "INF" and "-INF".
QString formatFloat(QStringView pattern, double value);
// The same with the given separators, whatever the locale.
QString formatFloat(QStringView pattern, double value, const NumberSeparators& separators);

} // namespace platform
