/*
 * Tests how budget numbers are read and written. Reading covers LeeReal and DaReal with both
 * decimal separators, TLectorReales against std::from_chars, DaEntero and the range-checked
 * truncations. Writing covers SmartDecimal, the FIE and budget writers, the thousands-separator
 * writer and rounding to two or three decimals. EnCadaLocale runs each of its tests once per entry
 * in localesUnderTest, holding a ScopedLocale for the test's whole body. The other tests either
 * need no locale or switch locales themselves.
 */
#include "budget/Numeros.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

// NaN and infinity for the cases that must be refused or written as "NAN" and "INF".
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Each case runs in every locale under test. Those whose decimal separator is not "," read
// numbers as a "." locale does.
class EnCadaLocale : public ::testing::TestWithParam<const char*> {
protected:
    // Chooses which expected column applies: the "," one only when the current locale's decimal
    // point is ",".
    bool Coma() const { return QLocale().decimalPoint() == u","; }
    // The text with "," standing for the locale's decimal separator and "." for its thousands one.
    static QString ConSeparadores(const char* texto) { return withLocaleSeparators(u8(texto), u',', u'.'); }
    // Built from GetParam, so the locale is in place for the whole test body.
    ScopedLocale locale{GetParam()};
};

// The locale name becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Locales, EnCadaLocale, ::testing::ValuesIn(localesUnderTest),
                         [](const auto& info) { return std::string(info.param); });

// LeeReal says which texts are numbers; DaReal reads the others as 0.
TEST_P(EnCadaLocale, DaRealLeeAmbosSeparadores) {
    constexpr std::optional<double> no;
    struct Caso {
        const char* texto;
        std::optional<double> coma;  // in a "," locale
        std::optional<double> punto; // in a "." locale
    };
    // With one separator, either one reads as the decimal point. When both appear, the locale's
    // thousands sign is dropped: "1.234,5" is 1234.5 in a "," locale and 1.2345 in a "." locale.
    // The same sign twice, trailing text, an overflowing exponent and "INF" are not numbers.
    const Caso casos[] = {
        {"12,5", 12.5, 12.5},
        {"12.5", 12.5, 12.5},
        {"1.234,5", 1234.5, 1.2345},
        {"1,234.5", 1.2345, 1234.5},
        {"1.234.567", no, no},
        {"1,234,567", no, no},
        {"12\\5", 125, 125},
        {"-2,5", -2.5, -2.5},
        {"+2.5", 2.5, 2.5},
        {"+-2.5", no, no},
        {"2.5\u00e9", no, no},
        {"1.2500E+001", 12.5, 12.5},
        {"5.0000E-001", 0.5, 0.5},
        {"1e3", 1000, 1000},
        {"0", 0, 0},
        {"-0,000", 0, 0},
        {"007", 7, 7},
        {"", no, no},
        {"abc", no, no},
        {"  7  ", 7, 7},
        {"7 x", no, no},
        {"1E", no, no},
        {",5", 0.5, 0.5},
        {"-", no, no},
        {".", no, no},
        {"1e999", no, no},
        {"INF", no, no},
    };
    for (const Caso& c : casos) {
        // LeeReal must give exactly the expected value, or nothing, and DaReal must give the same
        // value, or 0 where LeeReal gives nothing.
        const std::optional<double> esperado = Coma() ? c.coma : c.punto;
        EXPECT_EQ(LeeReal(u8(c.texto)), esperado) << c.texto;
        EXPECT_EQ(DaReal(u8(c.texto)), esperado.value_or(0)) << c.texto;
    }
}

// The numbers that files write most, an optional "-" and digits around one decimal point, are read
// bit for bit as std::from_chars reads them, up to fifteen digits and beyond.
TEST(Numeros, LosNumerosComunesSeLeenComoLosLeeFromChars) {
    // A fixed seed, so the 200000 texts are the same on every run.
    std::mt19937_64 azar(1);
    const TLectorReales lector(u8("."));
    for (int i = 0; i < 200000; ++i) {
        std::string texto = azar() % 4 == 0 ? "-" : "";
        const int digitos = 1 + static_cast<int>(azar() % 17);
        // punto ranges from -1 to digitos. Both -1 and digitos leave no point, and 0 puts it
        // before the first digit, as in ".5".
        const int punto = static_cast<int>(azar() % static_cast<unsigned>(digitos + 2)) - 1; // -1: none
        for (int d = 0; d < digitos; ++d) {
            texto += d == punto ? "." : "";
            texto += static_cast<char>('0' + azar() % 10);
        }
        double esperado = 0;
        // from_chars gives the reference value, and the bit patterns are compared, so a difference
        // in the last bit or in the sign of zero fails.
        std::from_chars(texto.data(), texto.data() + texto.size(), esperado);
        const QString leido = QString::fromStdString(texto);
        ASSERT_EQ(std::bit_cast<quint64>(lector.Lee(leido)), std::bit_cast<quint64>(esperado)) << texto;
        // A reader built with "." must give the same bits for the text with "," in place of the
        // point.
        ASSERT_EQ(std::bit_cast<quint64>(lector.Lee(QString(leido).replace(u'.', u','))),
                  std::bit_cast<quint64>(esperado))
            << texto;
    }
}

// A grid reads back the texts it shows, with the locale's own decimal separator.
TEST_P(EnCadaLocale, DaRealLeeElSeparadorDelLocale) {
    // The current locale's own decimal point, which for some locales is neither "." nor ",".
    const QString separador = QLocale().decimalPoint();
    EXPECT_EQ(DaReal(u8("12") + separador + u8("5")), 12.5);
    // Surrounding spaces are skipped, and the sign comes before the leading zero.
    EXPECT_EQ(DaReal(u8(" -0") + separador + u8("001 ")), -0.001);
    EXPECT_EQ(DaReal(u8("1") + separador + u8("2500E+001")), 12.5);
}

// The separators are read again when the default locale changes between two calls.
TEST(Numeros, DaRealSigueAlLocaleCuandoCambia) {
    struct Caso {
        const char* locale;
        double miles;   // "1.234,5"
        double arabigo; // "12" and the Arabic decimal separator, "5"
    };
    // es_ES comes back at the end, so a separator kept from an earlier locale would show. Only
    // ar_EG and fa_IR read U+066B as the decimal point; elsewhere that text gives 0. In those two,
    // "1.234,5" reads as 1.2345.
    const Caso casos[] = {
        {"es_ES", 1234.5, 0}, {"ar_EG", 1.2345, 12.5}, {"en_US", 1.2345, 0}, {"fa_IR", 1.2345, 12.5},
        {"fr_FR", 1234.5, 0}, {"de_CH", 1.2345, 0},    {"es_ES", 1234.5, 0},
    };
    for (const Caso& c : casos) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(DaReal(u8("1.234,5")), c.miles) << c.locale;
        EXPECT_EQ(DaReal(u8("12\u066B5")), c.arabigo) << c.locale;
    }
}

TEST(Numeros, DaEnteroSoloLeeNumerosEnteros) {
    struct Caso {
        const char* texto;
        qint32 valor;
    };
    // Only an optional sign and digits within the qint32 range are read; anything else gives 0.
    // The minimum is written as -2147483647 - 1 because 2147483648 on its own does not fit an int.
    const Caso casos[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"4.5", 0},
        {"", 0},
        {"-", 0},
        {" 1", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", 0},
        {"0x10", 0},
        {"1e3", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DaEntero(u8(c.texto)), c.valor) << c.texto;
}

TEST(Numeros, LosRealesLeidosSeCortanAEnterosYARealesSimplesSoloDentroDeRango) {
    struct Caso {
        double valor;
        qint32 entero;
        qint64 entero64;
        float simple;
    };
    // Truncation goes toward zero. A value outside the target's range, NaN or an infinity gives 0.
    // So 9.3e18 is 0 for qint64, while -2^63 is kept exactly, and -3.5e38 is 0 as a float, while
    // 3.4e38 is kept.
    const Caso casos[] = {
        {2.9, 2, 2, 2.9F},
        {-2.9, -2, -2, -2.9F},
        {2147483647.5, 2147483647, 2147483647, 2147483647.5F},
        {2147483648.0, 0, 2147483648LL, 2147483648.0F},
        {-2147483648.9, -2147483647 - 1, -2147483648LL, -2147483648.9F},
        {-2147483649.0, 0, -2147483649LL, -2147483649.0F},
        {9.3e18, 0, 0, 9.3e18F},
        {-9223372036854775808.0, 0, std::numeric_limits<qint64>::min(), -9223372036854775808.0F},
        {3.4e38, 0, 0, 3.4e38F},
        {-3.5e38, 0, 0, 0},
        {1e300, 0, 0, 0},
        {nan, 0, 0, 0},
        {inf, 0, 0, 0},
        {-inf, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TruncaAEntero(c.valor), c.entero) << c.valor;
        EXPECT_EQ(TruncaAEntero64(c.valor), c.entero64) << c.valor;
        EXPECT_EQ(TruncaAReal(c.valor), c.simple) << c.valor;
    }
}

TEST_P(EnCadaLocale, SmartDecimalAlargaElPatronHastaAcercarse) {
    struct Caso {
        const char* patron;
        float valor;
        const char* texto; // with "," for the locale's decimal separator
    };
    // When 0.0004 would round to "0" under "0.###", the pattern grows by one "#". It grows no
    // further than four "#", and a negative value keeps the given pattern.
    const Caso casos[] = {
        {"0.###", 0.0f, "0"},
        {"0.###", 12.3456f, "12,346"},
        {"0.###", 0.0004f, "0,0004"}, // pattern grown once
        {"0.###", 0.00004f, "0"},     // the pattern stops at four "#"
        {"0.###", -0.0004f, "0"},     // a negative value keeps the caller's pattern
        {"0.###", -12.3456f, "-12,346"},
        {"0", 13.5f, "13,5"},
        {"0", 13.0f, "13"},
        {"0.##", 0.004f, "0,004"},
        {"0.0##", 0.00004f, "0,0"},
        {"0.###", static_cast<float>(nan), "NAN"},
        {"0.###", static_cast<float>(inf), "INF"},
    };
    for (const Caso& c : casos) {
        const QString texto = SmartDecimal(u8(c.patron), c.valor);
        EXPECT_EQ(texto, ConSeparadores(c.texto)) << c.patron << " " << c.valor;
        // The grids read their texts back.
        if (std::isfinite(c.valor)) {
            EXPECT_EQ(DaReal(texto), u8(c.texto).replace(u',', u'.').toDouble())
                << c.patron << " " << c.valor;
        }
    }
}

TEST_P(EnCadaLocale, ConvierteANumeroFIEEscribeLoMismoEnTodoLocale) {
    struct Caso {
        float valor;
        qint32 decimales;
        const char* texto;
    };
    // Written with "." in every locale. The exponent form has four decimals and a signed
    // three-digit exponent, as in 12.5 giving "1.2500E+001", and a negative decimals count writes
    // no decimals.
    const Caso casos[] = {
        {0.0f, 3, "0"},
        {0.5f, 3, "5.0000E-001"},
        {12.5f, 3, "1.2500E+001"},
        {123.456f, 3, "1.2346E+002"},
        {1000.0f, 3, "1.0000E+003"},
        {1000.5f, 3, "1000.5"},
        {2000.0f, 3, "2000"},
        {2000.0625f, 3, "2000.063"},
        {-2.0f, 3, "-2.0000E+000"},
        {-1500.25f, 3, "-1500.25"},
        {1234.5678f, 3, "1234.568"},
        {1234567.0f, 3, "1234567"},
        {1e-30f, 3, "1.0000E-030"},
        {1234.5678f, 2, "1234.57"},
        {1234.5678f, 0, "1235"},
        {1234.5678f, -1, "1235"},
        {12.5f, 10, "1.25000000E+001"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConvierteANumeroFIE(c.valor, c.decimales), QByteArray(c.texto)) << c.valor;
}

// The budget files: from the double, so that cents above 131,072 stay; "." in every locale.
TEST_P(EnCadaLocale, LosNumerosDePresupuestoSonLosMismosEnTodoLocale) {
    struct Caso {
        double valor;
        const char* texto;
    };
    // 150000.01 and 16777217 (2^24 + 1) cannot be held in a float, so they check that the writer
    // works from the double.
    const Caso casos[] = {
        {0.0, "0"},
        {12.5, "1.2500E+001"},
        {-2.0, "-2.0000E+000"},
        {1000.0, "1.0000E+003"},
        {1000.5, "1000.5"},
        {2000.0, "2000"},
        {150000.01, "150000.01"},
        {-1500.25, "-1500.25"},
        {1234.5678, "1234.568"},
        {16777217.0, "16777217"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConvierteANumeroPresupuesto(c.valor), u8(c.texto)) << c.valor;
    // SmartDecimalFichero grows the pattern like SmartDecimal but always writes ".".
    EXPECT_EQ(SmartDecimalFichero(u8("0"), 13.5f), u8("13.5"));
    EXPECT_EQ(SmartDecimalFichero(u8("0"), 21.0f), u8("21"));
    EXPECT_EQ(SmartDecimalFichero(u8("0"), 0.004f), u8("0.004"));
}

TEST_P(EnCadaLocale, ConvierteANumeroFIEConSeparadorMilesAlargaLosDecimalesYTermina) {
    struct Caso {
        double valor;
        qint32 decimales;
        const char* texto; // "," for the locale's decimal separator, "." for its thousands one
    };
    // At least two decimals appear, as in "1.234,50". A value that shows only zeros gets "0"s
    // appended to the pattern until a digit appears, so 0.00001 needs two.
    const Caso casos[] = {
        {1234.5, 3, "1.234,50"},
        {-1234.5678, 3, "-1.234,568"},
        {1234567.0, 3, "1.234.567,00"},
        {0.001, 3, "0,001"},
        {0.0001, 3, "0,0001"},   // after one "0" has been appended
        {0.00001, 3, "0,00001"}, // after two
        {5.0, 1, "5,0"},
        // Read back, "1.234" is a small number in one locale: appending "0"s to a pattern
        // without a point changes nothing, and the loop ends.
        {1234.0, 0, "1.234"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConvierteANumeroFIEConSeparadorMiles(c.valor, c.decimales), ConSeparadores(c.texto))
            << c.valor;
    // Zero, NaN and infinity give fixed texts with "." in every locale.
    EXPECT_EQ(ConvierteANumeroFIEConSeparadorMiles(0.0, 3), u8("0.00"));
    EXPECT_EQ(ConvierteANumeroFIEConSeparadorMiles(nan, 3), u8("NAN"));
    EXPECT_EQ(ConvierteANumeroFIEConSeparadorMiles(inf, 3), u8("INF"));
    // Far below any decimal it will write: the loop still ends.
    EXPECT_TRUE(ConvierteANumeroFIEConSeparadorMiles(1e-200, 3).startsWith(u8("0")));
}

TEST(Numeros, ConversionesDeUnaLinea) {
    // Only the exact text "0" becomes empty. "0.0" and "00" stay, and any nonzero int, negative
    // included, is true.
    EXPECT_EQ(CeroNulo(u8("0")), QString());
    EXPECT_EQ(CeroNulo(u8("0.0")), u8("0.0"));
    EXPECT_EQ(CeroNulo(u8("00")), u8("00"));
    EXPECT_EQ(CeroNulo(QString()), QString());
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_EQ(BoolToInt(false), 0);
    EXPECT_TRUE(IntToBool(-3));
    EXPECT_FALSE(IntToBool(0));
}

TEST(Numeros, RedondeoADosYTresDecimales) {
    struct Caso {
        double valor;
        double resultado;
    };
    // The expected doubles are exact, including 1.005 giving 1.0 and 2.675 giving 2.68. Negative
    // halves such as -1.235 go to -1.23, and -0.001 gives 0.0.
    const Caso dos[] = {
        {1.234, 1.23},   {1.235, 1.24},    {1.2349, 1.23},   {1.2351, 1.24}, {1.005, 1.0},
        {2.675, 2.68},   {12.345, 12.35},  {0.0049, 0.0},    {0.005, 0.01},  {-1.234, -1.23},
        {-1.235, -1.23}, {-1.2349, -1.23}, {-1.2351, -1.24}, {-0.001, 0.0},
    };
    for (const Caso& c : dos)
        EXPECT_EQ(Convierte_a_dos_decimales(c.valor), c.resultado) << c.valor;
    // For 1.005 the result must be exactly the double 1.0050000000000001, one step above the
    // double that the literal 1.005 gives.
    const Caso tres[] = {{1.2349, 1.235}, {1.005, 1.0050000000000001}, {0.0049, 0.005}};
    for (const Caso& c : tres)
        EXPECT_EQ(Convierte_a_tres_decimales(c.valor), c.resultado) << c.valor;
}

} // namespace
