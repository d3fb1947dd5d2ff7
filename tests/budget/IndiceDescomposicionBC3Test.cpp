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

QList<int> Numeros(const TTodosLosNodos& nodos) {
    QList<int> numeros;
    for (int i = 0; i < nodos.DaTotal(); ++i) {
        numeros.append(nodos.DaPorPosicion(i)->Numero);
    }
    return numeros;
}

int NumeroDe(const TNodo* nodo) {
    return nodo ? nodo->Numero : -1;
}

// Makes the model of a copy of a node, as the reader makes one for a further place.
void HazModeloCopia(const TNodo& nodo, TNodo& modelo) {
    modelo = nodo;
    modelo.Padre = nullptr;
    modelo.Numero = 0;
}

class IndiceDescomposicionBC3 : public testing::TestWithParam<const char*> {
protected:
    IndiceDescomposicionBC3() : locale_(GetParam()) {}

    // One round: a list of random concepts in key order, and a twin of it (the same nodes, order
    // and numbers) kept in order by the list's own sorted insertion. Every look-up and copy goes to
    // both; the index must answer as the twin, copy by copy.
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
            const TIndiceDescomposicionBC3::THallado hallado = indice.DaPorNodo(codigo);
            const TNodo* enGemela = gemela.DaPorNodo(codigo);
            ASSERT_EQ(NumeroDe(hallado.nodo), NumeroDe(enGemela)) << codigo.toStdString();
            if (hallado.nodo && azar() % 3 != 0) {
                TNodo modeloGemela;
                HazModeloCopia(*enGemela, modeloGemela);
                ASSERT_EQ(indice.AnadeOtroLugar(hallado)->Numero,
                          gemela.AnadeNodo(&modeloGemela, true)->Numero);
            }
        }
        indice.Ordena();
        EXPECT_EQ(Numeros(medicion.Nodos), Numeros(gemela));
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

INSTANTIATE_TEST_SUITE_P(Locales, IndiceDescomposicionBC3, testing::Values("es_ES", "en_US"));

} // namespace
