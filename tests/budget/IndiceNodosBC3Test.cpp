#include "budget/IndiceNodosBC3.h"

#include "budget/Concepto.h"
#include "budget/Piezas.h"
#include "budget/TodosLosNodos.h"
#include "tests/budget/PresupuestoDePrueba.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Keys with runs both short and longer than the index's scan, one of them a concept repeated.
const char* const Codigos[] = {"R##", "C1#", "C2#", "P1", "P2", "P2", "M", "X"};

// A budget made from a seed, the same twice over: nodes of the codes above in key order, most
// hung under random earlier nodes (refused where a loop would close), the rest without a parent.
// Of a few dozen nodes unless told how many.
void Construye(TMedicion& medicion, unsigned semilla, int nodos = 0) {
    std::mt19937 azar(semilla);
    nodos = nodos > 0 ? nodos : 20 + static_cast<int>(azar() % 60);
    for (int i = 0; i < nodos; ++i) {
        // Most nodes go to the few codes after the first three, so that their runs grow long.
        const std::size_t codigo = azar() % 3 == 0 ? azar() % std::size(Codigos) : 3 + azar() % 4;
        TConcepto* concepto = medicion.AnadeConcepto(nullptr);
        concepto->SetCodigo(QString::fromUtf8(Codigos[codigo]));
        TNodo* nodo = medicion.Nodos.AnadeNodo(nullptr, false);
        nodo->Concepto = concepto;
        if (i > 0 && azar() % 4 != 0) {
            medicion.Nodos.DaPorPosicion(static_cast<int>(azar() % static_cast<unsigned>(i)))
                ->EnlazaHijo(nodo);
        }
    }
    medicion.Nodos.Ordena();
}

int NumeroDe(const TNodo* nodo) {
    return nodo ? nodo->Numero : -1;
}

QList<int> Padres(const TTodosLosNodos& nodos) {
    QList<int> padres;
    for (int i = 0; i < nodos.DaTotal(); ++i) {
        padres.append(NumeroDe(nodos.DaPorPosicion(i)->Padre));
    }
    return padres;
}

// Every look-up goes to the index over one budget and to the list's own search over its twin:
// the index must answer, and hang parentless nodes, as the list does.
void ComparaConLaLista(unsigned semilla, int nodos = 0) {
    SCOPED_TRACE(semilla);
    TMedicion medicion;
    TMedicion gemela;
    Construye(medicion, semilla, nodos);
    Construye(gemela, semilla, nodos);
    TIndiceNodosBC3 indice(medicion.Nodos);
    std::mt19937 azar(semilla);
    for (int paso = 0; paso < 60; ++paso) {
        const QString padre = QString::fromUtf8(Codigos[azar() % std::size(Codigos)]);
        const QString hijo = QString::fromUtf8(Codigos[azar() % std::size(Codigos)]);
        bool ciclo = false;
        const TNodo* hallado = indice.DaNodoPorPadreHijo(padre, hijo, ciclo);
        ASSERT_EQ(NumeroDe(hallado), NumeroDe(gemela.Nodos.DaNodoPorPadreHijo(padre, hijo)))
            << paso << ' ' << padre.toStdString() << '\\' << hijo.toStdString();
    }
    EXPECT_EQ(Padres(medicion.Nodos), Padres(gemela.Nodos));
}

TEST(IndiceNodosBC3, AnswersAsTheListsOwnSearch) {
    const ScopedLocale locale("es_ES");
    for (unsigned semilla = 1; semilla <= 80; ++semilla) {
        ComparaConLaLista(semilla);
    }
}

// A large list's runs are found in pieces on several threads; a run may span pieces.
TEST(IndiceNodosBC3, ALargeListAnswersAsTheListsOwnSearch) {
    const ScopedLocale locale("es_ES");
    for (unsigned semilla = 1; semilla <= 2; ++semilla) {
        ComparaConLaLista(semilla, static_cast<int>(PiezasDesde) + 1000);
    }
}

// A list out of order, as one is left by nodes appended after sorting: a node of key X stands
// between the nodes of A, under the sought parent or, like the last A, without any. The look-up
// of A under P must skip it, whether A's run is scanned or indexed.
TEST(IndiceNodosBC3, AListOutOfOrderAnswersOnlyWithNodesOfTheSoughtKey) {
    struct Caso {
        int bajoOtroPadre; // A's nodes under Q before the X: few, or more than a scanned run
        bool sinPadre;     // X and the last A have no parent, rather than P
    };
    const Caso casos[] = {{1, false}, {1, true}, {9, false}, {9, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.bajoOtroPadre << ' ' << caso.sinPadre);
        TMedicion medicion;
        const auto anade = [&medicion](const char* codigo, TNodo* padre) {
            TConcepto* concepto = medicion.AnadeConcepto(nullptr);
            concepto->SetCodigo(QString::fromUtf8(codigo));
            TNodo* nodo = medicion.Nodos.AnadeNodo(nullptr, false);
            nodo->Concepto = concepto;
            if (padre) {
                padre->EnlazaHijo(nodo);
            }
            return nodo;
        };
        TNodo* p = anade("P", nullptr);
        TNodo* q = anade("Q", nullptr);
        for (int i = 0; i < caso.bajoOtroPadre; ++i) {
            anade("A", q);
        }
        const TNodo* x = anade("X", caso.sinPadre ? nullptr : p);
        const TNodo* a = anade("A", caso.sinPadre ? nullptr : p);
        TIndiceNodosBC3 indice(medicion.Nodos);
        bool ciclo = true;
        EXPECT_EQ(indice.DaNodoPorPadreHijo(u"P", u"A", ciclo), a);
        EXPECT_FALSE(ciclo);
        EXPECT_EQ(a->Padre, p);
        EXPECT_EQ(x->Padre, caso.sinPadre ? nullptr : p);
    }
}

} // namespace
