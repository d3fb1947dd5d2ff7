#include "budget/Textos.h"

namespace {

bool EsBlanco(QChar c) {
    return c.unicode() <= 32;
}

} // namespace

QString Recorta(QStringView texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && EsBlanco(texto[inicio]))
        ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1]))
        --fin;
    return texto.sliced(inicio, fin - inicio).toString();
}

QString DaClave(QStringView codigo) {
    QString clave = codigo.toString();
    clave.remove(QLatin1Char('#'));
    return clave;
}
