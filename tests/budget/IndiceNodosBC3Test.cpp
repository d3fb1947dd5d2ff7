#include "budget/IndiceNodosBC3.h"

#include "budget/Concepto.h"
#include "budget/TodosLosNodos.h"
#include "tests/budget/PresupuestoDePrueba.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Keys with runs both short and longer than the index's scan, one of them a concept repeated.
const char* const Codigos[] = {"R##", "C1#", "C2#", "P1", "P2", "P2", "M", "X"};

// A budget made from a seed, the same twice over: nodes of the codes above in key order, most
// hung under random earlier nodes (refused where a loop would close), the rest without a parent.
void Construye(TMedicion& medicion, unsigned semilla) {
    std::mt19937 azar(semilla);
    const int nodos = 20 + static_cast<int>(azar() % 60);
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
TEST(IndiceNodosBC3, AnswersAsTheListsOwnSearch) {
    const ScopedLocale locale("es_ES");
    for (unsigned semilla = 1; semilla <= 80; ++semilla) {
        SCOPED_TRACE(semilla);
        TMedicion medicion;
        TMedicion gemela;
        Construye(medicion, semilla);
        Construye(gemela, semilla);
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
}

} // namespace
