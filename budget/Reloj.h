#pragma once

#include <QDateTime>
#include <functional>

// The date and time that the budget writes into its files: the system's, unless a clock has
// been set (tests set one, so that what is written does not depend on the day).
QDateTime DaAhora();

// Sets the clock; an empty one puts the system's back. Gives the clock set before.
std::function<QDateTime()> PonReloj(std::function<QDateTime()> reloj);
