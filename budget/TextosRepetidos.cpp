#include "budget/TextosRepetidos.h"

QString TTextosRepetidos::Da(QStringView texto) {
    if (texto.isEmpty()) {
        return texto.toString(); // as it is, null or not
    }
    if (const auto hallado = Textos.constFind(texto); hallado != Textos.cend()) {
        return hallado.value();
    }
    QString nuevo = texto.toString();
    if (Textos.size() < Maximo) {
        Textos.insert(nuevo, nuevo);
    }
    return nuevo;
}
