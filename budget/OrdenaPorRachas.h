#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

// Sorts a list (a std::vector, a QList) stably by merging the runs that are in order already, two by
// two: a list in a few runs, as budget files often give their records, sorts in a few comparisons
// per item, and any other in about as many as a merge sort. antes(a, b): a goes before b.
template <typename Lista, typename Antes> void OrdenaPorRachas(Lista& items, Antes antes) {
    using Iterador = decltype(items.begin());
    using Distancia = typename std::iterator_traits<Iterador>::difference_type;
    const Iterador principio = items.begin();
    const Distancia total = std::distance(principio, items.end());
    std::vector<Distancia> limites{0}; // where each run starts, and the end
    for (Distancia i = 1; i < total; ++i) {
        if (antes(principio[i], principio[i - 1])) {
            limites.push_back(i);
        }
    }
    limites.push_back(total);
    while (limites.size() > 2) {
        std::vector<Distancia> mezclados{0};
        for (std::size_t r = 0; r + 1 < limites.size(); r += 2) {
            const Distancia fin = limites[std::min(r + 2, limites.size() - 1)];
            std::inplace_merge(principio + limites[r], principio + limites[r + 1], principio + fin, antes);
            mezclados.push_back(fin);
        }
        limites = std::move(mezclados);
    }
}
