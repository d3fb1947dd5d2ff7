#include "budget/Reloj.h"

namespace {

std::function<QDateTime()>& Reloj() {
    static std::function<QDateTime()> reloj;
    return reloj;
}

} // namespace

QDateTime DaAhora() {
    return Reloj() ? Reloj()() : QDateTime::currentDateTime();
}

std::function<QDateTime()> PonReloj(std::function<QDateTime()> reloj) {
    return std::exchange(Reloj(), std::move(reloj));
}
