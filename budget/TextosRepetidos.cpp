/*
 * Interns texts: a text already held is shared, and a new one is stored while fewer than Maximo
 * are held; past that it is returned unshared.
 */
#include "budget/TextosRepetidos.h"

QString TTextosRepetidos::Da(QStringView texto) {
    if (texto.isEmpty()) {
        return texto.toString(); // as it is, null or not
    }
    if (const QString* hallado = Textos.Busca(texto)) {
        return *hallado;
    }
    QString nuevo = texto.toString();
    if (Textos.DaTotal() < Maximo) {
        Textos.Anade(nuevo, nuevo);
    }
    return nuevo;
}
