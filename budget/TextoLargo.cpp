#include "budget/TextoLargo.h"

#include <QStringEncoder>

TTextoLargo& TTextoLargo::operator=(QStringView texto) {
    // The encoder wants room for the longest encoding: it writes into room that the thread keeps,
    // and the text takes no more than its bytes, which leaves no holes among the texts read. Room
    // for an unusually long text is not kept past it.
    constexpr qsizetype EspacioGuardado = 64 * 1024;
    thread_local QByteArray espacio;
    QStringEncoder codificador(QStringEncoder::Utf8);
    espacio.resize(codificador.requiredSpace(texto.size()));
    const char* fin = codificador.appendToBuffer(espacio.data(), texto);
    Bytes = QByteArray(espacio.constData(), fin - espacio.constData());
    if (espacio.capacity() > EspacioGuardado) {
        espacio = QByteArray();
    }
    return *this;
}
