#pragma once

#include <QString>

// Dates written year first, as databases write them, and the platform's date-time value (days
// since 1899-12-30, platform/DateTimeValue.h).

// "yyyy-mm-dd", optionally followed by "hh:mm", "hh:mm:ss" or "hh:mm:ss.zzz" (months, days and
// hours of one digit allowed, blanks around it ignored). "0000-00-00 00:00:00" is no date and
// gives 0; any other text that is not such a date shows "Fecha errónea" and gives 0.
double Cadena_a_Fecha(const QString& texto);

// The value as "yyyy-MM-dd HH:mm"; the empty text for a value that is no date.
QString FechaMySQL(double fechaHora);
