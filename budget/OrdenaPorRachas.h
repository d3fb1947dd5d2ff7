#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Sorts stably by merging the runs that are in order already, two by two: a list in a few runs, as
// budget files often give their records, sorts in a few comparisons per item, and any other in
// about as many as a merge sort. antes(a, b): a goes before b.
template <typename Item, typename Antes> void OrdenaPorRachas(std::vector<Item>& items, Antes antes) {
    std::vector<std::size_t> limites{0}; // where each run starts, and the end
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (antes(items[i], items[i - 1])) {
            limites.push_back(i);
        }
    }
    limites.push_back(items.size());
    while (limites.size() > 2) {
        std::vector<std::size_t> mezclados{0};
        for (std::size_t r = 0; r + 1 < limites.size(); r += 2) {
            const std::size_t fin = limites[std::min(r + 2, limites.size() - 1)];
            std::inplace_merge(items.begin() + static_cast<std::ptrdiff_t>(limites[r]),
                               items.begin() + static_cast<std::ptrdiff_t>(limites[r + 1]),
                               items.begin() + static_cast<std::ptrdiff_t>(fin), antes);
            mezclados.push_back(fin);
        }
        limites = std::move(mezclados);
    }
}
