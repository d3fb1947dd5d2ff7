/*
 * Builds a list of a budget's work units as text lines, and finds a work unit by its chapter,
 * sub-chapter and code. Each line joins the grandparent's, parent's and unit's keys, plus the
 * unit's measure and summary, then " // " and the three summaries. The lines are sorted without
 * regard to case and rid of repeats before they fill the list. GeneraListaBC3_L1 first imports a
 * file into the budget, then fills the list from it.
 */
#include "budget/ListaPartidas.h"

#include "budget/CasaEstructuraCapitulos.h"
#include "budget/ClaveCodigos.h"
#include "budget/Medicion.h"
#include "budget/Mensajes.h"
#include "budget/OrdenaPorRachas.h"
#include "platform/StringList.h"
#include "platform/TextCompare.h"

#include <algorithm>

namespace {

const QString SeparadorCodigos = QStringLiteral(" | ");
const QString SeparadorResumenes = QStringLiteral(" - ");

// The line of a work unit; the empty text for one without a grandparent.
QString DaLineaPartida(const TNodo& partida) {
    const TNodo* padre = partida.Padre;
    const TNodo* abuelo = padre ? padre->Padre : nullptr;
    QString codigos;
    QString resumenes;
    if (abuelo) {
        codigos = abuelo->DaClave();
        resumenes = abuelo->DaResumen();
    }
    if (padre) {
        codigos += SeparadorCodigos + padre->DaClave();
        resumenes += SeparadorResumenes + padre->DaResumen();
    } else {
        ApplicationMessageBox(QByteArrayLiteral("NodoPadre1 no existente"), QByteArray(), 0);
    }
    // For grandparent C1, parent C1.1 and unit U measured in m2 with summary S, the codes read "C1
    // | C1.1 | U | m2 | S".
    codigos += SeparadorCodigos + partida.DaClave() + SeparadorCodigos + partida.DaUnidad() +
               SeparadorCodigos + partida.DaResumen();
    resumenes += SeparadorResumenes + partida.DaResumen();
    // The text is built even without a grandparent and then dropped; a unit with no parent has
    // already shown the message above.
    return abuelo ? codigos + QStringLiteral(" // ") + resumenes : QString();
}

} // namespace

void GeneraListaBC3_L1(const QString& fichero, TMedicion& medicion, platform::StringList& lista) {
    QStringList errores;
    // The import's errors are gathered here and not passed on; the list is filled from whatever
    // the import left in the budget.
    medicion.ImportaBC3_B5D_Excel_Tovrin(fichero, errores, nullptr);
    LlenaListaPartidas(medicion, lista);
}

void LlenaListaPartidas(const TMedicion& medicion, platform::StringList& lista) {
    QStringList lineas;
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        const TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
        if (nodo->DaEsPartida()) {
            if (QString linea = DaLineaPartida(*nodo); !linea.isEmpty()) {
                lineas.append(std::move(linea));
            }
        }
    }
    // Sorting once and dropping the later of equal neighbours keeps, of each group of equal
    // lines, the first one met, as adding them one by one to the sorted list would, without
    // the cost of an insertion per line.
    const platform::TextOrder orden(Qt::CaseInsensitive);
    OrdenaPorRachas(lineas, [&orden](const QString& a, const QString& b) { return orden.before(a, b); });
    lineas.erase(
        std::unique(lineas.begin(), lineas.end(),
                    [&orden](const QString& a, const QString& b) { return orden.compare(a, b) == 0; }),
        lineas.end());
    lista.clear();
    // The lines go in already sorted and without repeats, with sorting off while they are added.
    // The sorted state and ignoring of duplicates are set only afterwards.
    lista.setSorted(false);
    for (const QString& linea : std::as_const(lineas)) {
        lista.add(linea);
    }
    lista.setSorted(true);
    lista.setIgnoreDuplicates(true);
}

TNodo* LocalizaPartida(const TMedicion& medicion, const TCasaEstructuraCapitulos& casa) {
    // A linear scan that returns the first match in node order; TIndicePartidas answers the same
    // without scanning.
    const TClaveCodigos buscada = TClaveCodigos::De(casa);
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
        const TNodo* padre = nodo->Padre;
        const TNodo* abuelo = padre ? padre->Padre : nullptr;
        if (abuelo && nodo->DaEsPartida() && nodo->DaClave() == buscada.UnidadObra &&
            padre->DaClave() == buscada.SubCapitulo && abuelo->DaClave() == buscada.Capitulo) {
            return nodo;
        }
    }
    return nullptr;
}
