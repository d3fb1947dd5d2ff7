#include "budget/Secuencias.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

std::vector<int> Contenido(const TSecuencias<int>& secuencias, int secuencia) {
    std::vector<int> valores;
    secuencias.Recorre(secuencia, [&valores](int valor) { valores.push_back(valor); });
    return valores;
}

// Insertions into a few sequences against plain vectors: half at random positions, half at
// multiples of 5, which often fall where one block of items ends and the next begins.
TEST(Secuencias, InsertionsAtAnyPositionKeepEverySequenceInItsOrder) {
    for (unsigned semilla = 1; semilla <= 20; ++semilla) {
        SCOPED_TRACE(semilla);
        std::mt19937 azar(semilla);
        TSecuencias<int> secuencias;
        std::vector<std::vector<int>> esperadas(3);
        for (std::size_t s = 0; s < esperadas.size(); ++s) {
            ASSERT_EQ(secuencias.Nueva(), static_cast<int>(s));
        }
        for (int valor = 0; valor < 3000; ++valor) {
            const int s = static_cast<int>(azar() % esperadas.size());
            std::vector<int>& esperada = esperadas[static_cast<std::size_t>(s)];
            const int total = static_cast<int>(esperada.size());
            const int posicion = azar() % 2 ? static_cast<int>(azar() % (total + 1))
                                            : std::min(total, static_cast<int>(azar() % (total / 5 + 1)) * 5);
            secuencias.Inserta(s, posicion, valor);
            esperada.insert(esperada.begin() + posicion, valor);
            ASSERT_EQ(secuencias.DaTotal(s), total + 1);
            const int consultada = static_cast<int>(azar() % esperada.size());
            ASSERT_EQ(secuencias.DaEn(s, consultada), esperada[static_cast<std::size_t>(consultada)]);
        }
        for (std::size_t s = 0; s < esperadas.size(); ++s) {
            ASSERT_EQ(Contenido(secuencias, static_cast<int>(s)), esperadas[s]) << s;
        }
    }
    TSecuencias<int> vacias;
    EXPECT_EQ(vacias.DaTotal(vacias.Nueva()), 0);
}

// A sequence of one item keeps it apart from the blocks, until a second comes.
TEST(Secuencias, ASequenceOfOneItemGrowsIntoBlocks) {
    TSecuencias<int> secuencias;
    const int una = secuencias.Nueva();
    secuencias.Inserta(una, 0, 7);
    EXPECT_EQ(secuencias.DaTotal(una), 1);
    EXPECT_EQ(secuencias.DaEn(una, 0), 7);
    EXPECT_EQ(Contenido(secuencias, una), std::vector<int>{7});
    secuencias.Inserta(una, 0, 8);
    secuencias.Inserta(una, 2, 9);
    EXPECT_EQ(Contenido(secuencias, una), (std::vector<int>{8, 7, 9}));
}

// Always at the front, or always at the end: where a tree that does not keep its balance grows
// into a chain, and its recursion as deep as the sequence overflows the stack.
TEST(Secuencias, LongRunsAtOneEndStayBalanced) {
    constexpr int Total = 200000;
    TSecuencias<int> secuencias;
    const int delante = secuencias.Nueva();
    const int detras = secuencias.Nueva();
    for (int valor = 0; valor < Total; ++valor) {
        secuencias.Inserta(delante, 0, valor);
        secuencias.Inserta(detras, valor, valor);
    }
    for (int i = 0; i < Total; i += 997) {
        EXPECT_EQ(secuencias.DaEn(delante, i), Total - 1 - i);
        EXPECT_EQ(secuencias.DaEn(detras, i), i);
    }
    std::vector<int> enOrden(Total);
    for (int i = 0; i < Total; ++i) {
        enOrden[static_cast<std::size_t>(i)] = i;
    }
    EXPECT_EQ(Contenido(secuencias, detras), enOrden);
}

} // namespace
