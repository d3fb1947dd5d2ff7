#pragma once

#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <exception>
#include <future>
#include <thread>

// A pass over fewer items than this runs in one piece: threads would take longer to start.
constexpr qsizetype PiezasDesde = 1 << 14;

// How a pass over so many items that reads a few scattered objects per item is best run.
inline std::launch DaLanzamientoPiezas(qsizetype total) {
    return total >= PiezasDesde ? std::launch::async : std::launch::deferred;
}

// The times a sort halves its items to share them among the processors. Asked for at every sort of
// a list, however short, and the system is asked once.
inline int DaNivelesPiezas() {
    static const int niveles =
        static_cast<int>(std::bit_width(std::max(1U, std::thread::hardware_concurrency()))) - 1;
    return niveles;
}

// Sorts by menor, as std::sort does where no two items are equal: halved about its median, each
// half on a thread of its own, niveles times over, then each part sorted. Throws nothing that the
// comparison does not: a half that cannot be given to a thread is sorted here.
template <typename Iterador, typename Menor>
void OrdenaEnPiezas(Iterador primero, Iterador ultimo, Menor menor, int niveles = DaNivelesPiezas()) {
    if (niveles <= 0 || ultimo - primero < PiezasDesde) {
        std::sort(primero, ultimo, menor);
        return;
    }
    const Iterador mitad = primero + (ultimo - primero) / 2;
    std::nth_element(primero, mitad, ultimo, menor);
    std::future<void> antes;
    try {
        antes = std::async(std::launch::async | std::launch::deferred,
                           [=] { OrdenaEnPiezas(primero, mitad, menor, niveles - 1); });
    } catch (const std::exception&) {
        OrdenaEnPiezas(primero, mitad, menor, 0);
    }
    OrdenaEnPiezas(mitad, ultimo, menor, niveles - 1);
    if (antes.valid()) {
        antes.get();
    }
}
