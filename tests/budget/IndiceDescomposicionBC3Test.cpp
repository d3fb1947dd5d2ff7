#include "budget/IndiceDescomposicionBC3.h"

#include "budget/Concepto.h"
#include "budget/Textos.h"
#include "budget/TodosLosNodos.h"
#include "tests/budget/PresupuestoDePrueba.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Codes whose keys repeat ("01" and "01#"), differ only in case or accent, or sort between
// others, so that the locale's order and shared keys both come into play.
const char* const Codigos[] = {"01#", "01",  "1",   "02#", "E01", "e01", "E02", "É01", "MO", "Mo",
                               "mo",  "MT1", "MT2", "N",   "Ñ",   "R##", "Z",   "z",   "ZZ", "A.1"};

// Each node's number, its parent's, its factor and its yield, in list order.
QStringList Describe(const TTodosLosNodos& nodos) {
    QStringList nodosDescritos;
    for (int i = 0; i < nodos.DaTotal(); ++i) {
        const TNodo* n = nodos.DaPorPosicion(i);
        nodosDescritos.append(QStringLiteral("%1<%2 %3 %4")
                                  .arg(n->Numero)
                                  .arg(n->Padre ? n->Padre->Numero : 0)
                                  .arg(n->Factor)
                                  .arg(n->Cantidad));
    }
    return nodosDescritos;
}

int NumeroDe(const TNodo* nodo) {
    return nodo ? nodo->Numero : -1;
}

TNodo* PorNumero(const TTodosLosNodos& nodos, int numero) {
    for (int i = 0; i < nodos.DaTotal(); ++i) {
        if (nodos.DaPorPosicion(i)->Numero == numero) {
            return nodos.DaPorPosicion(i);
        }
    }
    return nullptr;
}

// What the reader did for each child on a list kept in key order by sorted insertion: the node
// met, or a copy of it at a further place when it has a parent, hung under the parent.
TNodo* HazHijoEnLista(TTodosLosNodos& nodos, const QString& codigo, TNodo& padre, bool& enlazado) {
    enlazado = false;
    TNodo* hijo = nodos.DaPorNodo(codigo);
    if (hijo && hijo->Padre) {
        TNodo modelo;
        modelo = *hijo;
        modelo.Padre = nullptr;
        modelo.Numero = 0;
        hijo = nodos.AnadeNodo(&modelo, true);
    }
    enlazado = hijo && padre.EnlazaHijo(hijo);
    return hijo;
}

class IndiceDescomposicionBC3 : public testing::TestWithParam<const char*> {
protected:
    IndiceDescomposicionBC3() : locale_(GetParam()) {}

    // One round: a list of random concepts in key order, and a twin of it (the same nodes, order
    // and numbers) kept in order by the list's own sorted insertion. Every look-up and every child
    // goes to both, under the parent of the same number: the index must answer as the twin, copy by
    // copy, loops refused alike. A hung child gets the same factor and yield on both sides.
    void Ronda(unsigned semilla) {
        std::mt19937 azar(semilla);
        TMedicion medicion;
        const int conceptos = 1 + static_cast<int>(azar() % 24);
        for (int i = 0; i < conceptos; ++i) {
            TConcepto* concepto = medicion.AnadeConcepto(nullptr);
            concepto->SetCodigo(QString::fromUtf8(Codigos[azar() % std::size(Codigos)]));
            TNodo modelo;
            modelo.Concepto = concepto;
            medicion.Nodos.AnadeNodo(&modelo, false);
        }
        medicion.Nodos.Ordena();
        TTodosLosNodos gemela(nullptr);
        QStringList claves;
        for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
            const TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
            gemela.AnadeNodo(nodo, false);
            if (claves.isEmpty() || claves.last() != nodo->DaClave()) {
                claves.append(nodo->DaClave());
            }
        }
        // Most look-ups go to two keys, the last one among them, so that their runs grow long and
        // the halving also runs off the end of the list.
        const QString favoritas[] = {claves[azar() % claves.size()], claves.last()};

        TIndiceDescomposicionBC3 indice(medicion.Nodos);
        for (int paso = 0; paso < 400; ++paso) {
            SCOPED_TRACE(paso);
            QString codigo = azar() % 2 ? favoritas[azar() % 2] : claves[azar() % claves.size()];
            if (azar() % 10 == 0) {
                codigo = QString::fromUtf8(Codigos[azar() % std::size(Codigos)]); // maybe no key of the list
            }
            codigo.insert(static_cast<qsizetype>(azar() % (codigo.size() + 1)), QLatin1Char('#'));
            ASSERT_EQ(NumeroDe(indice.DaPorNodo(indice.DaRango(codigo))), NumeroDe(gemela.DaPorNodo(codigo)))
                << codigo.toStdString();
            if (azar() % 3 == 0) {
                continue;
            }
            const int numeroPadre = 1 + static_cast<int>(azar() % static_cast<unsigned>(gemela.Contador));
            bool enlazado = false;
            TNodo* hijo =
                indice.HazHijo(indice.DaRango(codigo), *PorNumero(medicion.Nodos, numeroPadre), enlazado);
            bool enlazadoGemela = false;
            TNodo* hijoGemela =
                HazHijoEnLista(gemela, codigo, *PorNumero(gemela, numeroPadre), enlazadoGemela);
            ASSERT_EQ(NumeroDe(hijo), NumeroDe(hijoGemela)) << codigo.toStdString();
            ASSERT_EQ(enlazado, enlazadoGemela) << codigo.toStdString();
            if (enlazado) {
                hijo->Factor = hijoGemela->Factor = 1 + azar() % 9;
                hijo->Cantidad = hijoGemela->Cantidad = 1 + azar() % 9;
            }
        }
        indice.Ordena();
        EXPECT_EQ(Describe(medicion.Nodos), Describe(gemela));
    }

private:
    ScopedLocale locale_;
};

TEST_P(IndiceDescomposicionBC3, AnswersAsTheListWithSortedInsertionsCopyByCopy) {
    for (unsigned semilla = 1; semilla <= 60; ++semilla) {
        SCOPED_TRACE(semilla);
        Ronda(semilla);
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Under a node as deep as a tree may go, a further place of A is refused and stays in A's run without
// a parent, where the search may meet it for the next child of A, as it meets it in the list.
TEST_P(IndiceDescomposicionBC3, ACopyRefusedForDepthStaysToBeMet) {
    TMedicion medicion;
    TConcepto* a = medicion.AnadeConcepto(nullptr);
    a->SetCodigo(QStringLiteral("A"));
    TConcepto* c = medicion.AnadeConcepto(nullptr);
    c->SetCodigo(QStringLiteral("C"));
    TTodosLosNodos gemela(nullptr);
    for (TTodosLosNodos* nodos : {&medicion.Nodos, &gemela}) {
        nodos->AnadeNodo(nullptr, false)->Concepto = a;
        TNodo* hondo = nodos->AnadeNodo(nullptr, false);
        hondo->Concepto = c;
        for (int nivel = 0; nivel < TNodo::ProfundidadMaxima; ++nivel) {
            TNodo* siguiente = nodos->AnadeNodo(nullptr, false);
            siguiente->Concepto = c;
            ASSERT_TRUE(hondo->EnlazaHijo(siguiente));
            hondo = siguiente;
        }
    }
    TIndiceDescomposicionBC3 indice(medicion.Nodos);
    const int raiz = 2;
    const int hondo = medicion.Nodos.DaTotal();
    for (const int padre : {raiz, hondo, raiz, raiz}) {
        bool enlazado = false;
        const TNodo* hijo = indice.HazHijo(indice.DaRango(u"A"), *PorNumero(medicion.Nodos, padre), enlazado);
        bool enlazadoGemela = false;
        const TNodo* hijoGemela =
            HazHijoEnLista(gemela, QStringLiteral("A"), *PorNumero(gemela, padre), enlazadoGemela);
        EXPECT_EQ(NumeroDe(hijo), NumeroDe(hijoGemela)) << padre;
        EXPECT_EQ(enlazado, enlazadoGemela) << padre;
    }
    indice.Ordena();
    EXPECT_EQ(Describe(medicion.Nodos), Describe(gemela));
}

INSTANTIATE_TEST_SUITE_P(Locales, IndiceDescomposicionBC3, testing::Values("es_ES", "en_US"));

} // namespace
