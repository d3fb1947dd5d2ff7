/*
 * Tests the conversion between "yyyy-MM-dd hh:mm[:ss]" text and a day count from 1899-12-30 that
 * carries the time as a fraction, in both directions, under two locales. Text that is not a date
 * shows "Fecha errónea" through the message service and gives 0.
 */
#include "budget/Fechas.h"

#include "platform/RecordingMessageService.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

class Fechas : public ::testing::TestWithParam<const char*> {
protected:
    platform::RecordingMessageService mensajes;

private:
    ScopedLocale locale_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, Fechas, ::testing::Values("es_ES", "en_US"),
                         [](const auto& info) { return std::string(info.param); });

// 2021-03-04 is day 44259 after 1899-12-30; 10:20:30 is 37230 of the day's 86400 seconds.
constexpr double Dia = 44259;
constexpr double Segundo = 1.0 / 86400;

// Surrounding spaces, single-digit parts and fractional seconds are accepted. Before the epoch,
// the fraction runs away from zero: 1899-12-29 06:00 is day -1 plus 0.25, written -1.25. The zero
// date with seconds gives 0 without a message.
TEST_P(Fechas, CadenaAFechaLeeAnoMesDia) {
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"2021-03-04 10:20:30", Dia + 37230 * Segundo},
        {"2021-03-04 10:20", Dia + 37200 * Segundo},
        {"2021-03-04", Dia},
        {" 2021-3-4 9:05:07.5 ", Dia + (9 * 3600 + 5 * 60 + 7.5) * Segundo},
        {"1899-12-30 00:00:00", 0},
        {"1899-12-29 06:00", -1.25},
        {"0000-00-00 00:00:00", 0},
    };
    for (const auto& caso : casos)
        EXPECT_NEAR(Cadena_a_Fecha(QString::fromUtf8(caso.texto)), caso.valor, 1e-9) << caso.texto;
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// The record is cleared for each text, so exactly one message is expected per text. A day past the
// month's end, hour 24, a "T" separator, a two-digit year and the zero date without seconds all
// fail.
TEST_P(Fechas, UnTextoQueNoEsFechaAvisaYDaCero) {
    const char* const textos[] = {"",
                                  "mañana",
                                  "04/03/2021",
                                  "2021-02-30",
                                  "2021-03-04 24:00",
                                  "2021-03-04T10:20",
                                  "0000-00-00 00:00",
                                  "21-03-04"};
    for (const char* texto : textos) {
        mensajes.messagesShown.clear();
        EXPECT_EQ(Cadena_a_Fecha(QString::fromUtf8(texto)), 0) << texto;
        EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("Fecha errónea")}) << texto;
    }
}

// Seconds are dropped, so 10:20:30 becomes 10:20. A value 0.4 ms before midnight rounds to the
// next day, and NaN or 1e9 gives an empty text.
TEST_P(Fechas, FechaMySQLEscribeHastaElMinuto) {
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {Dia + 37230 * Segundo, "2021-03-04 10:20"},
        {0, "1899-12-30 00:00"},
        {-1.25, "1899-12-29 06:00"},
        {Dia + 1 - 0.4 / 86'400'000, "2021-03-05 00:00"}, // rounds up to the next midnight
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {1e9, ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(FechaMySQL(caso.valor), QString::fromUtf8(caso.texto)) << caso.valor;
}

// Where clocks move an hour on that night, 02:30 does not exist as local time; the value counts
// wall-clock time and keeps it.
TEST_P(Fechas, UnaHoraQueElCambioDeHoraSaltaSeConserva) {
    // TZ is saved here and restored at the end, so later tests keep their own zone.
    const QByteArray zona = qgetenv("TZ");
    qputenv("TZ", "Europe/Madrid");
    EXPECT_EQ(FechaMySQL(Cadena_a_Fecha(QStringLiteral("2021-03-28 02:30"))),
              QStringLiteral("2021-03-28 02:30"));
    EXPECT_EQ(FechaMySQL(Cadena_a_Fecha(QStringLiteral("2021-10-31 02:30"))),
              QStringLiteral("2021-10-31 02:30"));
    // On the night the clocks move forward, 01:00 to 03:00 still counts as two hours of wall-clock
    // time.
    EXPECT_NEAR(Cadena_a_Fecha(QStringLiteral("2021-03-28 03:00")) -
                    Cadena_a_Fecha(QStringLiteral("2021-03-28 01:00")),
                2.0 / 24, 1e-9);
    if (zona.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zona);
}

} // namespace
