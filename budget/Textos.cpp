/*
 * Trims characters of code 0 to 32 from both ends of a text, and makes budget keys by dropping
 * every "#", with view forms that avoid a copy.
 */
#include "budget/Textos.h"

namespace {

bool EsBlanco(QChar c) {
    return c.unicode() <= 32;
}

} // namespace

QString Recorta(QStringView texto) {
    return RecortaVista(texto).toString();
}

QStringView RecortaVista(QStringView texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    // The two ends stop at each other, so an all-blank text gives an empty view.
    while (inicio < fin && EsBlanco(texto[inicio]))
        ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1]))
        --fin;
    return texto.sliced(inicio, fin - inicio);
}

QString DaClave(QStringView codigo) {
    QString clave = codigo.toString();
    clave.remove(QLatin1Char('#'));
    return clave;
}

QStringView DaClaveVista(QStringView codigo, QString& espacio) {
    if (!codigo.contains(u'#')) {
        return codigo;
    }
    espacio = DaClave(codigo);
    return espacio;
}
