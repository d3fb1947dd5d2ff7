/*
 * Gives the current time, unless FijaAhora set a valid one; an invalid one brings back the real
 * clock.
 */
#include "budget/Reloj.h"

namespace {

QDateTime& AhoraFijado() {
    static QDateTime fijado;
    return fijado;
}

} // namespace

QDateTime DaAhora() {
    return AhoraFijado().isValid() ? AhoraFijado() : QDateTime::currentDateTime();
}

void FijaAhora(const QDateTime& ahora) {
    AhoraFijado() = ahora;
}
