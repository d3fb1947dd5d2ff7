/*
 * Writes the budget as FIEBDC-3 text records into a list, one record per entry: the header, the
 * coefficients, each used concept, the parent/children records walked from the root, each written
 * node's measurements, then the used concepts' long texts. Concepts are filtered by Usos, which is
 * read only after MarcaConceptosHuerfanos has run.
 */
#include "budget/CamposMedicion.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "budget/Reloj.h"

#include <QLocale>

namespace {

// The character set is announced as the system code page, in which the caller saves the list.
QString DaCabecera(const QDate& hoy) {
    // The date goes through the C locale, so its digits and order do not follow the user's locale.
    return QStringLiteral(R"(~V|Zentoria|FIEBDC-3/2007\)") + QLocale::c().toString(hoy, u"ddMMyyyy") +
           QStringLiteral(R"(|B5D|\|ANSI|)");
}

QString DaCoeficientes(const TMedicion& medicion) {
    QString registro = QStringLiteral("~K||");
    for (double TMedicion::*coeficiente : CoeficientesMedicion) {
        // Each coefficient, in CoeficientesMedicion order, is followed by one backslash.
        registro += SmartDecimalFichero(QStringLiteral("0"), static_cast<float>(medicion.*coeficiente)) +
                    QLatin1Char('\\');
    }
    return registro + QStringLiteral(R"(|2\2\\3\3\\2\2\2\2\2\2\2\2\EUR\|)");
}

} // namespace

void TMedicion::ExportaBC3(QStringList& lista, bool agrupado, bool conserva1, bool conserva2,
                           bool conserva3) {
    // The list's earlier contents are dropped, not appended to.
    lista.clear();
    MarcaConceptosHuerfanos();
    lista.append(DaCabecera(DaAhora().date()));
    lista.append(DaCoeficientes(*this));
    for (int i = 0; i < Conceptos.DaTotal(); ++i) {
        const TConcepto* concepto = Conceptos.DaPorPosicion(i);
        if (concepto->Usos > 0) {
            lista.append(concepto->ExportaConceptoBC3());
        }
    }
    // Without a root node no parent/children records are written.
    if (TNodo* raiz = Nodos.DaNodoRaiz()) {
        raiz->ExportaPadreHijosBC3(lista);
    }
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        const TNodo* nodo = Nodos.DaPorPosicion(i);
        if (!nodo->DaEsEscrito()) {
            continue;
        }
        // The three conserva flags reach only the grouped form; a node giving empty text adds no
        // record.
        const QString mediciones = agrupado
                                       ? nodo->ExportaMedicionesAgrupadasBC3(conserva1, conserva2, conserva3)
                                       : nodo->ExportaMedicionesBC3();
        if (!mediciones.isEmpty()) {
            lista.append(mediciones);
        }
    }
    for (int i = 0; i < Conceptos.DaTotal(); ++i) {
        const TConcepto* concepto = Conceptos.DaPorPosicion(i);
        // Concepts with no uses are left out here as in the concept records.
        const QString texto = concepto->Usos > 0 ? concepto->ExportaTextoBC3() : QString();
        if (!texto.isEmpty()) {
            lista.append(texto);
        }
    }
}
