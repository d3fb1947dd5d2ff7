// A concept's records in the budget files.
#include "budget/Concepto.h"
#include "budget/Identificadores.h"
#include "budget/Numeros.h"
#include "budget/Parametros.h"

#include <QStringList>

namespace {

// The fields that both formats write alike, in the order of both.
QStringList DaCamposComunes(const TConcepto& concepto) {
    // The price goes through ConvierteANumeroPresupuesto, so both formats write it the same way.
    return {concepto.Codigo, concepto.Unidad, concepto.Resumen, ConvierteANumeroPresupuesto(concepto.Precio),
            concepto.Fecha,  concepto.Tipo};
}

} // namespace

QString TConcepto::ExportaConceptoBC3() const {
    // The empty last element leaves a trailing "|", as in "~C|code|unit|summary|price|date|type|".
    return (QStringList{QStringLiteral("~C")} + DaCamposComunes(*this) + QStringList{QString()})
        .join(QLatin1Char('|'));
}

QString TConcepto::ExportaTextoBC3() const {
    // A concept without text writes no "~T" record at all, and the empty result tells the caller
    // so.
    if (Texto.isEmpty()) {
        return {};
    }
    return QStringList{QStringLiteral("~T"), Codigo, Texto.Da(), QString()}.join(QLatin1Char('|'));
}

QString TConcepto::ExportaConceptoB5() {
    // B5D puts the id right after the "C" tag and the text as the last field, so unlike BC3 the
    // text travels in the same record.
    return (QStringList{QStringLiteral("C"), QString::number(GetPuntero())} + DaCamposComunes(*this) +
            QStringList{Texto.Da()})
        .join(QLatin1Char('|'));
}

void TConcepto::Asigna(const TParametros& registro) {
    // Positions count from 1 with the tag first: 2 is the id, and the rest follow in the order
    // ExportaConceptoB5 writes them.
    SetPuntero(LeePuntero(registro.Cadena(2)));
    SetCodigo(registro.Cadena(3));
    Unidad = registro.Cadena(4);
    Resumen = registro.Cadena(5);
    Precio = registro.Valor(6);
    Fecha = registro.Cadena(7);
    Tipo = registro.Cadena(8);
    Texto = registro.Cadena(9);
}
