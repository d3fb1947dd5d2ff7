/*
 * Reads year-first date text with one regular expression into a date and a time, and turns them
 * into the platform's date-time value; writes such a value back as date and minutes.
 */
#include "budget/Fechas.h"

#include "budget/Mensajes.h"
#include "platform/CodePage.h"
#include "platform/DateTimeValue.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

const QRegularExpression& FormaFecha() {
    // Groups 1 to 3 hold the date, 4 to 6 the hour, minute and second, and 7 the milliseconds;
    // absent groups capture nothing.
    static const QRegularExpression forma(QStringLiteral(
        R"(^[ \t]*([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})(?:[ \t]+([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]{1,3}))?)?)?[ \t]*$)"));
    return forma;
}

// An empty capture converts to 0, so missing time parts read as zero.
int Entero(const QRegularExpressionMatch& encaje, int grupo) {
    return encaje.captured(grupo).toInt();
}

// Milliseconds written with fewer than three digits are tenths or hundredths.
int Milisegundos(const QRegularExpressionMatch& encaje) {
    // For example "5" becomes "500", 500 ms, and "05" becomes "050", 50 ms.
    return encaje.captured(7).leftJustified(3, QLatin1Char('0')).toInt();
}

} // namespace

double Cadena_a_Fecha(const QString& texto) {
    // Only this exact text is the no-date case; with blanks around it, month 0 fails below and the
    // message shows.
    if (texto == u"0000-00-00 00:00:00")
        return 0;
    const QRegularExpressionMatch encaje = FormaFecha().match(texto);
    const QDate fecha =
        encaje.hasMatch() ? QDate(Entero(encaje, 1), Entero(encaje, 2), Entero(encaje, 3)) : QDate();
    // With no match the time is 00:00:00.000, which is valid, so only the null date reports the
    // error.
    const QTime hora(Entero(encaje, 4), Entero(encaje, 5), Entero(encaje, 6), Milisegundos(encaje));
    if (!fecha.isValid() || !hora.isValid()) {
        ApplicationMessageBox(platform::toSystemCodePage(u"Fecha errónea"), QByteArray(), 0);
        return 0;
    }
    return platform::toDateTimeValue(fecha, hora);
}

QString FechaMySQL(double fechaHora) {
    const QDate fecha = platform::dateOfValue(fechaHora);
    // Seconds are not written.
    if (!fecha.isValid())
        return {};
    const QLocale c = QLocale::c();
    return c.toString(fecha, QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           c.toString(platform::timeOfValue(fechaHora), QStringLiteral("HH:mm"));
}
