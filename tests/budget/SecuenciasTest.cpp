#include "budget/Secuencias.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

std::vector<int> Contenido(const TSecuencias<int>& secuencias, int secuencia) {
    std::vector<int> valores;
    secuencias.Recorre(secuencia, [&valores](int valor) { valores.push_back(valor); });
    return valores;
}

// Insertions at random positions of a few sequences, one of them much longer than the rest,
// against plain vectors.
TEST(Secuencias, InsertionsAtAnyPositionKeepEverySequenceInItsOrder) {
    std::mt19937 azar(10);
    TSecuencias<int> secuencias;
    std::vector<std::vector<int>> esperadas(5);
    for (std::size_t s = 0; s < esperadas.size(); ++s) {
        ASSERT_EQ(secuencias.Nueva(), static_cast<int>(s));
    }
    for (int valor = 0; valor < 6000; ++valor) {
        const int s = azar() % 3 == 0 ? static_cast<int>(azar() % esperadas.size()) : 0;
        std::vector<int>& esperada = esperadas[static_cast<std::size_t>(s)];
        const int posicion = static_cast<int>(azar() % (esperada.size() + 1));
        secuencias.Inserta(s, posicion, valor);
        esperada.insert(esperada.begin() + posicion, valor);
        ASSERT_EQ(secuencias.DaTotal(s), static_cast<int>(esperada.size()));
        const int consultada = static_cast<int>(azar() % esperada.size());
        ASSERT_EQ(secuencias.DaEn(s, consultada), esperada[static_cast<std::size_t>(consultada)]);
    }
    for (std::size_t s = 0; s < esperadas.size(); ++s) {
        EXPECT_EQ(Contenido(secuencias, static_cast<int>(s)), esperadas[s]) << s;
    }
    EXPECT_EQ(secuencias.DaTotal(secuencias.Nueva()), 0);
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
}

} // namespace
