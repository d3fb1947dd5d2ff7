#include "budget/IndicePartidas.h"

#include "budget/CasaEstructuraCapitulos.h"
#include "budget/ListaPartidas.h"
#include "tests/budget/PresupuestoDePrueba.h"

namespace {

TCasaEstructuraCapitulos Casa(const QString& capitulo, const QString& subCapitulo, const QString& partida) {
    TCasaEstructuraCapitulos casa;
    casa = capitulo + QStringLiteral(" | ") + subCapitulo + QStringLiteral(" | ") + partida;
    return casa;
}

class IndicePartidas : public PruebaPresupuesto {
protected:
    // The triple of every node, and of each its look-alikes that must find nothing or another.
    QList<TCasaEstructuraCapitulos> Casas() {
        QList<TCasaEstructuraCapitulos> casas{Casa({}, {}, {})};
        for (int i = 0; i < p.Medicion.Nodos.DaTotal(); ++i) {
            const TNodo* nodo = p.Medicion.Nodos.DaPorPosicion(i);
            const TNodo* padre = nodo->Padre;
            const QString abuelo = padre && padre->Padre ? padre->Padre->DaClave() : QString();
            const QString clavePadre = padre ? padre->DaClave() : QString();
            for (const QString& clave : {nodo->DaClave(), nodo->DaClave().toLower()})
                casas.append(Casa(abuelo, clavePadre, clave));
            casas.append(Casa(clavePadre, abuelo, nodo->DaClave()));
        }
        return casas;
    }

    TPresupuestoDePrueba p;
};

// Every triple that LocalizaPartida answers, the index answers alike: the same node or none.
TEST_F(IndicePartidas, FindsWhatLocalizaPartidaFinds) {
    TNodo* obra = p.Nodo(QStringLiteral("OBRA##"));
    TNodo* cimentacion = p.Nodo(QStringLiteral("01#"), 0, obra);
    TNodo* zapatas = p.Nodo(QStringLiteral("01.01#"), 0, cimentacion);
    TNodo* primera = p.Nodo(QStringLiteral("E01"), 0, zapatas);
    p.Nodo(QStringLiteral("E02"), 0, zapatas);
    p.Nodo(QStringLiteral("MO01"), 0, primera); // under a work unit: none itself
    p.Nodo(QStringLiteral("X#"), 0, zapatas);   // a chapter's code
    p.Nodo(QStringLiteral("E01"), 0, p.Nodo(QStringLiteral("01.02#"), 0, cimentacion));
    p.Nodo(QStringLiteral("E03"), 0, cimentacion); // directly under the chapter
    p.Nodo(QStringLiteral("e01"), 0, zapatas);
    p.Nodo(QStringLiteral("E01"), 0,
           p.Nodo(QStringLiteral("01.01#"), 0, p.Nodo(QStringLiteral("02#"), 0, obra)));
    // A second place of the first triple: the first one in the list stays the answer.
    TNodo* segunda = p.Nodo(QStringLiteral("E01"), 0, p.Nodo(QStringLiteral("01.01#"), 0, cimentacion));
    p.Nodo(QStringLiteral("E04"));

    const TIndicePartidas indice(p.Medicion);
    int halladas = 0;
    for (const TCasaEstructuraCapitulos& casa : Casas()) {
        SCOPED_TRACE(casa.ToString().toStdString());
        TNodo* esperada = LocalizaPartida(p.Medicion, casa);
        EXPECT_EQ(indice.DaPartida(casa), esperada);
        halladas += esperada != nullptr;
    }
    EXPECT_EQ(halladas, 10);
    EXPECT_EQ(indice.DaPartida(Casa(QStringLiteral("01"), QStringLiteral("01.01"), QStringLiteral("E01"))),
              primera);
    EXPECT_NE(primera, segunda);
}

TEST_F(IndicePartidas, AnEmptyBudgetHasNoWorkUnit) {
    const TIndicePartidas indice(p.Medicion);
    EXPECT_EQ(indice.DaPartida(Casa({}, {}, {})), nullptr);
}

} // namespace
