#include "budget/OrdenaPorRachas.h"

#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

namespace {

// Items of equal keys keep their order, whatever the runs: as std::stable_sort leaves them.
TEST(OrdenaPorRachas, SortsAsAStableSortWhateverTheRuns) {
    std::mt19937 azar(7);
    for (const std::size_t total : {0, 1, 2, 3, 7, 64, 1000}) {
        for (const int rachas : {1, 2, 3, 5, 1000}) {
            // Keys rising within each of a few runs, with repeats; the second member tells items apart.
            std::vector<std::pair<int, int>> items;
            for (std::size_t i = 0; i < total; ++i) {
                items.emplace_back(static_cast<int>(azar() % 50) + static_cast<int>(i % (total / rachas + 1)),
                                   static_cast<int>(i));
            }
            for (std::size_t inicio = 0; inicio < total; inicio += total / rachas + 1) {
                const auto fin =
                    items.begin() + static_cast<std::ptrdiff_t>(std::min(total, inicio + total / rachas + 1));
                std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(inicio), fin,
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
            }
            const auto antes = [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                return a.first < b.first;
            };
            std::vector<std::pair<int, int>> esperado = items;
            std::stable_sort(esperado.begin(), esperado.end(), antes);
            OrdenaPorRachas(items, antes);
            EXPECT_EQ(items, esperado) << total << " items, " << rachas << " runs";
        }
    }
}

} // namespace
