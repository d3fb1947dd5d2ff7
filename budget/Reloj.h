#pragma once

#include <QDateTime>

// The budget's "now": the local date and time that a new budget and a written file take as
// today. Tests fix it, so that what they compare does not change at midnight.
QDateTime DaAhora();

// Fixes what DaAhora gives; an invalid date-time gives the system clock back.
void FijaAhora(const QDateTime& ahora);
