/*
 * Copies the fields that TCampos splits out of a text into owned strings, then reads them by
 * position.
 */
#include "budget/Parametros.h"

#include "budget/Campos.h"
#include "budget/Numeros.h"

qint32 TParametros::Asigna(QStringView texto, QChar separador) {
    TCampos campos;
    campos.Asigna(texto, separador);
    Campos.clear();
    for (qint32 n = 1; n <= campos.GetTotal(); ++n) {
        Campos.append(campos.Cadena(n).toString());
    }
    return GetTotal();
}

QString TParametros::Cadena(qint32 n) const {
    // Position n is index n - 1; 0, negatives and n past the total give the empty text.
    return n >= 1 && n <= GetTotal() ? Campos[n - 1] : QString();
}

double TParametros::Valor(qint32 n) const {
    return DaValorCampo(Cadena(n), TLectorReales());
}
