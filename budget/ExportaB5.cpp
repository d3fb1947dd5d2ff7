/*
 * Writes a budget as B5D record lines. ExportaB5 lists the coefficient "K", own-data "H" and group
 * "G" records, then the concepts in use, the nodes, the measurement lines, and last the
 * parent-children records from the root, in that order. MarcaConceptosHuerfanos is called before
 * Usos is read to choose which concepts are written.
 */
#include "budget/CamposMedicion.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "budget/Textos.h"

QString TMedicion::ExportaCoeficientesB5() const {
    QString registro = QStringLiteral("K|");
    for (double TMedicion::*coeficiente : CoeficientesMedicion) {
        // Each coefficient is narrowed to float before SmartDecimalFichero, and every value, the
        // last one included, is followed by "|".
        registro += SmartDecimalFichero(QStringLiteral("0"), static_cast<float>(this->*coeficiente)) +
                    QLatin1Char('|');
    }
    return registro;
}

QString TMedicion::ExportaDatosPropiosB5() const {
    QString registro = QStringLiteral("H");
    for (QString TMedicion::*texto : DatosPropiosB5) {
        registro += QLatin1Char('|') + this->*texto;
    }
    return registro;
}

QString TMedicion::ExportaGruposPropiosB5() const {
    QString registro = QStringLiteral("G");
    for (const QString& grupo : Grupos) {
        const QString nombre = Recorta(grupo);
        if (!nombre.isEmpty()) {
            // Group names that come out of Recorta empty are left out.
            registro += QLatin1Char('|') + nombre;
        }
    }
    return registro;
}

void TMedicion::ExportaB5(QStringList& lista) {
    MarcaConceptosHuerfanos();
    // The list is cleared first, so the call replaces whatever it held.
    lista.clear();
    lista.append(ExportaCoeficientesB5());
    lista.append(ExportaDatosPropiosB5());
    lista.append(ExportaGruposPropiosB5());
    for (int i = 0; i < Conceptos.DaTotal(); ++i) {
        TConcepto* concepto = Conceptos.DaPorPosicion(i);
        // Concepts whose Usos is 0 are not written.
        if (concepto->Usos > 0) {
            lista.append(concepto->ExportaConceptoB5());
        }
    }
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        TNodo* nodo = Nodos.DaPorPosicion(i);
        if (nodo->DaEsEscrito()) {
            lista.append(nodo->ExportaNodoB5());
        }
    }
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        TNodo* nodo = Nodos.DaPorPosicion(i);
        // Nodes for which DaEsEscrito is false write neither a node record nor a measurement
        // record, and an empty measurement text adds no line.
        const QString mediciones = nodo->DaEsEscrito() ? nodo->ExportaMedicionesB5() : QString();
        if (!mediciones.isEmpty()) {
            lista.append(mediciones);
        }
    }
    if (TNodo* raiz = Nodos.DaNodoRaiz()) {
        raiz->ExportaPadreHijosB5(lista);
    }
}
