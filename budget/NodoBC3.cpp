// A node's records in a BC3 file.
#include "budget/Concepto.h"
#include "budget/Nodo.h"
#include "budget/Numeros.h"
#include "budget/TodasLasUnidadesMedicionAgrupada.h"

namespace {

// A measurement value: a zero leaves its part empty.
QString DaValorMedicion(double valor) {
    return CeroNulo(ConvierteANumeroPresupuesto(valor));
}

// The comment carries the model element's id after a "#", where the reader looks for it.
QString DaComentarioConId(const TUnidadMedicion& linea) {
    return linea.IdBIM.isEmpty() ? linea.Comentario : linea.Comentario + QLatin1Char('#') + linea.IdBIM;
}

// The head of the node's measurement record; empty when the record cannot name the node under
// its parent.
QString DaCabeceraMediciones(const TNodo& nodo) {
    if (!nodo.Concepto || !nodo.Padre || !nodo.Padre->Concepto) {
        return {};
    }
    const TOcasionalesNodo& ocasionales = nodo.Ocasionales.Da();
    return QStringLiteral("~M|") + nodo.Padre->DaCodigo() + QLatin1Char('\\') + nodo.DaCodigo() +
           QLatin1Char('|') + ocasionales.Posicion + QLatin1Char('|') + ocasionales.Total + QLatin1Char('|');
}

// The record of the line parts, or the empty text when the node has no lines or no head.
QString DaRegistroMediciones(const TNodo& nodo, const QString& partes) {
    const QString cabecera = DaCabeceraMediciones(nodo);
    return partes.isEmpty() || cabecera.isEmpty() ? QString() : cabecera + partes;
}

// The caption of a grouped line: the comment and the label only when it stands for every line.
QString DaComentarioAgrupado(const TUnidadMedicion& grupo, bool unico, const bool (&conserva)[3]) {
    QString comentario = unico ? grupo.Comentario : QString();
    const TOcasionalesMedicion& ocasionales = grupo.Ocasionales.Da();
    const QString* claves[3] = {&ocasionales.Agrupacion1, &ocasionales.Agrupacion2, &ocasionales.Agrupacion3};
    for (int i = 0; i < 3; ++i) {
        if (conserva[i] && !claves[i]->isEmpty()) {
            comentario += QLatin1Char(' ') + *claves[i];
        }
    }
    if (unico && !ocasionales.Etiqueta.isEmpty()) {
        comentario += QStringLiteral(" - ") + ocasionales.Etiqueta;
    }
    return comentario;
}

} // namespace

QString TNodo::ExportaDependenciasBC3() {
    if (!Concepto) {
        return {};
    }
    QString hijos;
    for (TNodo* hijo : Hijos) {
        if (!hijo->Concepto) {
            continue;
        }
        double rendimiento = hijo->DaMedicionBase(false);
        // Other readers take a yield of 0 as it stands, and the chapter would add nothing to the
        // total; the price roll-up counts it once.
        if (rendimiento == 0 && hijo->DaEsCapitulo()) {
            rendimiento = 1;
        }
        const QString factor =
            hijo->DaFactor() != 1 ? ConvierteANumeroPresupuesto(hijo->DaFactor()) : QString();
        hijos += hijo->DaCodigo() + QLatin1Char('\\') + factor + QLatin1Char('\\') +
                 ConvierteANumeroPresupuesto(rendimiento) + QLatin1Char('\\');
    }
    if (hijos.isEmpty()) {
        return {};
    }
    return QStringLiteral("~D|") + DaCodigo() + QLatin1Char('|') + hijos + QLatin1Char('|');
}

void TNodo::ExportaPadreHijosBC3(QStringList& lista) {
    RecorreSubarbol([&lista](TNodo& nodo) { lista.append(nodo.ExportaDependenciasBC3()); });
}

QString TNodo::ExportaMedicionesBC3() const {
    QString partes;
    for (int i = 0; i < UnidadesMedicion.DaTotal(); ++i) {
        const TUnidadMedicion* linea = UnidadesMedicion.DaPorPosicion(i);
        partes += QLatin1Char('\\') + DaComentarioConId(*linea) + QLatin1Char('\\') +
                  DaValorMedicion(linea->Unidades) + QLatin1Char('\\') + DaValorMedicion(linea->Longitud) +
                  QLatin1Char('\\') + DaValorMedicion(linea->Latitud) + QLatin1Char('\\') +
                  DaValorMedicion(linea->Altura) + QLatin1Char('\\') + linea->Ocasionales.Da().TextoAuxiliar;
    }
    return DaRegistroMediciones(*this, partes);
}

QString TNodo::ExportaMedicionesAgrupadasBC3(bool conserva1, bool conserva2, bool conserva3) const {
    TTodasLasUnidadesMedicionAgrupada grupos;
    grupos.AsignaMedicionesAgrupadas(UnidadesMedicion, conserva1, conserva2, conserva3);
    const bool unico = grupos.DaTotal() == 1;
    const bool conserva[3] = {conserva1, conserva2, conserva3};
    const QString uno = ConvierteANumeroPresupuesto(1);
    QString partes;
    for (int i = 0; i < grupos.DaTotal(); ++i) {
        const TUnidadMedicion* grupo = grupos.DaPorPosicion(i);
        partes += QLatin1Char('\\') + DaComentarioAgrupado(*grupo, unico, conserva) + QLatin1Char('\\') +
                  DaValorMedicion(grupo->Unidades) + QLatin1Char('\\') + uno + QLatin1Char('\\') + uno +
                  QLatin1Char('\\') + uno + QLatin1Char('\\') + grupo->Ocasionales.Da().TextoAuxiliar;
    }
    return DaRegistroMediciones(*this, partes);
}
