#pragma once

#include <QtGlobal>
#include <algorithm>
#include <future>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

// Starts work(from, to) over the places 0 .. total - 1 split into consecutive pieces, and gives
// each piece's future, in order. For std::launch::async, one piece for each processor, each on a
// thread of its own where one can be had and otherwise run here when its result is asked for: a
// machine out of threads works more slowly, never fails. For std::launch::deferred, one piece,
// run when its result is asked for.
template <typename Work> auto startInPieces(qsizetype total, std::launch launch, Work work) {
    const bool threads = launch == std::launch::async;
    const qsizetype pieces = threads ? std::max<qsizetype>(1, std::thread::hardware_concurrency()) : 1;
    const std::launch policy = threads ? std::launch::async | std::launch::deferred : std::launch::deferred;
    std::vector<std::future<std::invoke_result_t<Work&, qsizetype, qsizetype>>> started;
    started.reserve(static_cast<std::size_t>(pieces));
    for (qsizetype piece = 0; piece < pieces; ++piece)
        started.push_back(std::async(policy, work, total * piece / pieces, total * (piece + 1) / pieces));
    return started;
}

// The same, waiting for every piece.
template <typename Work> void runInPieces(qsizetype total, std::launch launch, Work work) {
    for (auto& piece : startInPieces(total, launch, work))
        piece.get();
}

} // namespace platform
