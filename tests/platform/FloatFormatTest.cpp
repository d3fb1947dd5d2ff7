/*
 * Checks formatFloat against one table of patterns and values, written under two locales and then
 * under each locale in localesUnderTest. In the patterns "0" is a digit always written, "#" one
 * dropped when it would be a trailing zero, "," asks for thousands groups and "E+000" for a signed
 * three-digit exponent. The value is rounded to the digits the pattern allows before anything is
 * written.
 */
#include "platform/FloatFormat.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One pattern and value with the text expected under each of the two locales.
struct Case {
    const char* pattern;
    double value;
    const char* spanish; // decimal ",", thousands "."
    const char* english; // decimal ".", thousands ","
};

// Rounding comes before the "#" digits are trimmed: 999.9996 with "0.###" rounds to 1000.000 and
// is written "1000", and -0.0004 rounds to zero and loses its sign.
const Case cases[] = {
    {"0.###", 0, "0", "0"},
    {"0.###", 12.3456, "12,346", "12.346"},
    {"0.###", 2000.0625, "2000,063", "2000.063"},
    {"0.###", 999.9996, "1000", "1000"},
    {"0.###", 0.0004, "0", "0"},
    {"0.###", -0.0004, "0", "0"},
    {"0.####", 0.0004, "0,0004", "0.0004"},
    {"0.0##", 1.5, "1,5", "1.5"},
    {"0.0##", 2, "2,0", "2.0"},
    {"0.", 2000, "2000", "2000"},
    {"0.", 2000.5, "2001", "2001"},
    {"0", -2.5, "-3", "-3"},
    {"0", 0.5, "1", "1"},
    {"0", 0.4999, "0", "0"},
    {"00", 7, "07", "07"},
    {"0.00", 0.125, "0,13", "0.13"}, // an exact half goes away from zero
    {"0.00", 2.675, "2,67", "2.67"}, // the binary value lies just below the half
    {"0.00", -1.005, "-1,00", "-1.00"},
    {"#,##0.00#", 1234.5, "1.234,50", "1,234.50"},
    {"#,##0.00#", 1234567.891, "1.234.567,891", "1,234,567.891"},
    {"#,##0.00#", 999.9999, "1.000,00", "1,000.00"},
    {"#,##0.00#", -0.001, "-0,001", "-0.001"},
    {"#,##0.00#0", 0.0001, "0,0001", "0.0001"},
    {"0.0000E+000", 0, "0,0000E+000", "0.0000E+000"},
    {"0.0000E+000", 0.5, "5,0000E-001", "5.0000E-001"},
    {"0.0000E+000", 123.456, "1,2346E+002", "1.2346E+002"},
    {"0.0000E+000", -2, "-2,0000E+000", "-2.0000E+000"},
    {"0.0000E+000", 9.99995, "1,0000E+001", "1.0000E+001"},
    {"0.0000E+000", 1e-45, "1,0000E-045", "1.0000E-045"},
    {"0.0000E+000", 1.5e300, "1,5000E+300", "1.5000E+300"},
    {"0.00000000E+000", 12.5, "1,25000000E+001", "1.25000000E+001"},
    {"0.###", std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
    {"0.###", -std::numeric_limits<double>::infinity(), "-INF", "-INF"},
};

TEST(FloatFormat, WritesPatternsWithTheLocaleSeparators) {
    for (const bool spanish : {true, false}) {
        // The locale is held by a ScopedLocale for the loop body, so each language pass runs under
        // its own.
        ScopedLocale locale(spanish ? "es_ES" : "en_US");
        for (const Case& c : cases)
            EXPECT_EQ(platform::formatFloat(QString::fromLatin1(c.pattern), c.value),
                      QString::fromLatin1(spanish ? c.spanish : c.english))
                << c.pattern << " " << c.value;
    }
}

// Other locales write their own separators but never their own digits, so that the texts read
// back; given separators replace the locale's.
TEST(FloatFormat, WritesDigitsZeroToNineInEveryLocale) {
    for (const char* name : localesUnderTest) {
        ScopedLocale locale(name);
        const platform::NumberSeparators english{QStringLiteral("."), QStringLiteral(",")};
        for (const Case& c : cases) {
            // A locale may change only the separators of the English text, so the expected text is
            // built from it rather than kept in a table.
            const QString expected = withLocaleSeparators(QString::fromLatin1(c.english), u'.', u',');
            const QString pattern = QString::fromLatin1(c.pattern);
            EXPECT_EQ(platform::formatFloat(pattern, c.value), expected) << name << " " << c.pattern;
            // Separators passed in win over the locale's: with the English ones the English text
            // comes back under any locale.
            EXPECT_EQ(platform::formatFloat(pattern, c.value, english), QString::fromLatin1(c.english))
                << name << " " << c.pattern;
        }
    }
}

} // namespace
