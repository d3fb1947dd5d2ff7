/*
 * Copying, code setting and id assignment for a concept. Copies go through SetCodigo, so the key
 * and the "#" flags are computed again rather than copied.
 */
#include "budget/Concepto.h"

#include "budget/Identificadores.h"
#include "budget/Textos.h"

TConcepto& TConcepto::operator=(const TConcepto& otro) {
    if (this == &otro) {
        return *this;
    }
    SetCodigo(otro.Codigo);
    Precio = otro.Precio;
    Puntero = otro.Puntero;
    Unidad = otro.Unidad;
    Resumen = otro.Resumen;
    Texto = otro.Texto;
    Fecha = otro.Fecha;
    Tipo = otro.Tipo;
    TipoConcepto = otro.TipoConcepto;
    Usos = otro.Usos;
    return *this;
}

void TConcepto::SetCodigo(const QString& codigo) {
    Codigo = codigo;
    TieneSigno = codigo.contains(QLatin1Char('#'));
    TieneDobleSigno = codigo.contains(u"##");
    // A code without "#" is its own key: the text is shared, not copied.
    CodigoSin = TieneSigno ? DaClave(codigo) : codigo;
}

// Zero stands for "no id yet": the first call assigns a new one from Genera_GUID, and later calls
// return that same one.
qint64 TConcepto::GetPuntero() {
    if (Puntero == 0) {
        Puntero = Genera_GUID();
    }
    return Puntero;
}

QString TConcepto::DaCodigoMasResumen() const {
    return Recorta(Codigo + QLatin1Char(' ') + Resumen);
}
