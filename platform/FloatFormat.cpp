/*
 * Formats a double by a number pattern in stages. The pattern text is read into digit counts and
 * flags. The magnitude is expanded to its exact decimal digits, which are rounded half away from
 * zero at the last place the pattern writes. The fixed or scientific form is then laid out with
 * the given separators, and the minus sign is added last, only when a nonzero digit is written.
 */
#include "platform/FloatFormat.h"

#include "platform/LocaleCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace platform {
namespace {

struct Pattern {
    int minIntegerDigits = 0; // the digit positions from the first "0" up to the point
    bool thousands = false;
    int maxDecimals = 0;
    int minDecimals = 0; // up to the last "0" after the point
    bool scientific = false;
    int exponentDigits = 0;
};

// For example "#,##0.0#" gives grouping, minIntegerDigits 1, maxDecimals 2 and minDecimals 1.
Pattern parsePattern(QStringView text) {
    Pattern pattern;
    bool afterPoint = false;
    bool zeroSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The exponent part ends the scan: whatever follows its zeros is ignored.
        if (c == u'E' && i + 1 < text.size() && text[i + 1] == u'+') {
            pattern.scientific = true;
            for (i += 2; i < text.size() && text[i] == u'0'; ++i)
                ++pattern.exponentDigits;
            break;
        }
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            // A comma after the point does not turn grouping on.
            pattern.thousands = pattern.thousands || !afterPoint;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++pattern.maxDecimals;
                if (c == u'0')
                    pattern.minDecimals = pattern.maxDecimals;
            } else {
                // After the first "0", every later integer "#" also counts as a required digit, so
                // "0#" asks for two.
                zeroSeen = zeroSeen || c == u'0';
                if (zeroSeen)
                    ++pattern.minIntegerDigits;
            }
        }
    }
    return pattern;
}

// A non-negative value as 0.digits × 10^pointPosition, the digits without leading or
// trailing zeros; zero has no digits.
struct Decimal {
    std::string digits;
    int pointPosition = 0;

    // Positions before or past the stored digits read as zero, so callers may index beyond either
    // end.
    char digit(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

void dropTrailingZeros(std::string& digits, size_t keep = 0) {
    while (digits.size() > keep && digits.back() == '0')
        digits.pop_back();
}

// Every digit of the binary value, so that rounding sees the value itself and not a rounded
// approximation of it: 767 significant digits hold any double exactly.
Decimal exactDecimal(double magnitude) {
    Decimal decimal;
    if (magnitude == 0)
        return decimal;
    char buffer[800];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 766);
    const std::string_view text(buffer, written.ptr - buffer); // "d.ddd...e+xx"
    const size_t e = text.find('e');
    decimal.digits.reserve(e);
    decimal.digits += text[0];
    decimal.digits.append(text.substr(2, e - 2));
    dropTrailingZeros(decimal.digits);
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    // A value printed as 1.25e+02 gives pointPosition 3, that is 0.125 × 10^3.
    decimal.pointPosition = (text[e + 1] == '-' ? -exponent : exponent) + 1;
    return decimal;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void roundTo(Decimal& decimal, int keep) {
    if (keep >= static_cast<int>(decimal.digits.size()))
        return;
    // A negative keep means even the rounding digit lies beyond the first stored digit, so the
    // value is below half the last kept place and becomes zero.
    if (keep < 0) {
        decimal = {};
        return;
    }
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    // A carry runs through trailing 9s; when every kept digit was 9, as 0.96 kept to one digit,
    // the digits become "1" one place higher, giving 1.
    if (up) {
        int i = keep - 1;
        while (i >= 0 && decimal.digits[i] == '9')
            decimal.digits[i--] = '0';
        if (i >= 0) {
            ++decimal.digits[i];
        } else {
            decimal.digits.assign(1, '1');
            ++decimal.pointPosition;
        }
    }
    // Rounding down or a carry can leave trailing zeros, which a Decimal never stores.
    dropTrailingZeros(decimal.digits);
}

QString decimalsOf(const Decimal& decimal, const Pattern& pattern, int first, const QString& decimalPoint) {
    std::string fraction;
    for (int i = 0; i < pattern.maxDecimals; ++i)
        fraction += decimal.digit(first + i);
    // Zeros past the pattern's last "0" are dropped: with "0.0#", 2.5 writes "2.5" and 2 writes
    // "2.0".
    dropTrailingZeros(fraction, pattern.minDecimals);
    return fraction.empty() ? QString() : decimalPoint + QString::fromLatin1(fraction);
}

QString grouped(const std::string& integer, const QString& separator) {
    QString text;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A separator goes before each digit with a multiple of three digits after it: "1234567"
        // becomes "1,234,567".
        if (i > 0 && (integer.size() - i) % 3 == 0)
            text += separator;
        text += QLatin1Char(integer[i]);
    }
    return text;
}

QString fixedForm(Decimal decimal, const Pattern& pattern, const NumberSeparators& separators) {
    // Rounding keeps every digit up to the last decimal the pattern allows.
    roundTo(decimal, decimal.pointPosition + pattern.maxDecimals);
    std::string integer;
    for (int i = 0; i < decimal.pointPosition; ++i)
        integer += decimal.digit(i);
    // Zeros pad the left up to the required count, so 5 with "000" writes "005".
    if (static_cast<int>(integer.size()) < pattern.minIntegerDigits)
        integer.insert(0, pattern.minIntegerDigits - integer.size(), '0');
    const QString integerText =
        pattern.thousands ? grouped(integer, separators.groupSeparator) : QString::fromLatin1(integer);
    return integerText + decimalsOf(decimal, pattern, decimal.pointPosition, separators.decimalPoint);
}

QString scientificForm(Decimal decimal, const Pattern& pattern, const QString& decimalPoint) {
    int exponent = 0;
    // Zero keeps exponent 0 and writes a mantissa of "0" with the pattern's required decimal
    // zeros.
    if (!decimal.digits.empty()) {
        roundTo(decimal, 1 + pattern.maxDecimals);
        // Rounding can add a place, as 9.96 with "0.0E+0" becomes "1.0E+1", so the exponent is
        // read only after it.
        exponent = decimal.pointPosition - 1;
    }
    QString exponentDigits = QString::number(std::abs(exponent));
    if (exponentDigits.size() < pattern.exponentDigits)
        exponentDigits.prepend(QString(pattern.exponentDigits - exponentDigits.size(), QLatin1Char('0')));
    return QLatin1Char(decimal.digit(0)) + decimalsOf(decimal, pattern, 1, decimalPoint) + QLatin1Char('E') +
           QLatin1Char(exponent < 0 ? '-' : '+') + exponentDigits;
}

} // namespace

QString formatFloat(QStringView patternText, double value, const NumberSeparators& separators) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const Pattern pattern = parsePattern(patternText);
    const Decimal decimal = exactDecimal(std::fabs(value));
    const QString text = pattern.scientific ? scientificForm(decimal, pattern, separators.decimalPoint)
                                            : fixedForm(decimal, pattern, separators);
    // The sign is judged on the written digits: -0.001 with "0.00" is written "0.00".
    const bool allZero =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isDigit() || c == u'0'; });
    return value < 0 && !allZero ? QLatin1Char('-') + text : text;
}

QString formatFloat(QStringView pattern, double value) {
    return formatFloat(pattern, value, numberSeparators());
}

} // namespace platform
