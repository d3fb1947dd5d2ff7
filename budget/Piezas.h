#pragma once

#include <QtGlobal>
#include <algorithm>
#include <future>
#include <thread>
#include <type_traits>
#include <vector>

// A pass over fewer items than this runs in one piece: threads would take longer to start.
constexpr qsizetype PiezasDesde = 1 << 14;

// How a pass over so many items that reads a few scattered objects per item is best run.
inline std::launch DaLanzamientoPiezas(qsizetype total) {
    return total >= PiezasDesde ? std::launch::async : std::launch::deferred;
}

// Starts haz(desde, hasta) over the places 0 .. total - 1 split into consecutive pieces: as many
// as there are processors, each on a thread of its own, for std::launch::async; one piece, run
// when its result is asked for, for std::launch::deferred. Gives each piece's result, in order.
template <typename Accion> auto LanzaPiezas(qsizetype total, std::launch lanzamiento, Accion haz) {
    const qsizetype piezas =
        lanzamiento == std::launch::async ? std::max<qsizetype>(1, std::thread::hardware_concurrency()) : 1;
    std::vector<std::future<std::invoke_result_t<Accion&, qsizetype, qsizetype>>> resultados;
    resultados.reserve(static_cast<std::size_t>(piezas));
    for (qsizetype pieza = 0; pieza < piezas; ++pieza) {
        resultados.push_back(
            std::async(lanzamiento, haz, total * pieza / piezas, total * (pieza + 1) / piezas));
    }
    return resultados;
}
