#include "budget/Campos.h"

#include "budget/Numeros.h"
#include "budget/Textos.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

// The quotes are blanked, not removed, and only the first and last characters are looked at, so
// one layer of quoting comes off and quotes inside a field stay; a position blanked once is a
// blank for the later tests. The field comes trimmed, so only a blanked quote can leave
// something to trim.
QStringView SinComillas(QStringView campo, bool tambienSimples) {
    const qsizetype largo = campo.size();
    qsizetype inicio = 0;
    qsizetype fin = largo;
    if (largo > 0 && campo.front() == u'"') {
        inicio = 1;
    }
    if (fin > inicio && campo.back() == u'"') {
        fin = largo - 1;
    }
    if (tambienSimples) {
        if (inicio == 0 && fin > 0 && campo.front() == u'\'') {
            inicio = 1;
        }
        if (fin == largo && fin > inicio && campo.back() == u'\'') {
            fin = largo - 1;
        }
    }
    return inicio == 0 && fin == largo ? campo : RecortaVista(campo.sliced(inicio, fin - inicio));
}

} // namespace

qint32 TCampos::Asigna(QStringView texto, QChar separador) {
    Campos.clear();
    QStringView resto = texto;
    while (!resto.isEmpty()) {
        const qsizetype p = resto.indexOf(separador);
        if (p < 0) {
            Campos.push_back(SinComillas(RecortaVista(resto), false));
            break;
        }
        Campos.push_back(SinComillas(RecortaVista(resto.first(p)), true));
        resto = resto.sliced(p + 1);
    }
    return GetTotal();
}

QStringView TCampos::Cadena(qint32 n) const {
    return n >= 1 && n <= GetTotal() ? Campos[static_cast<std::size_t>(n - 1)] : QStringView();
}

double TCampos::Valor(qint32 n, const TLectorReales& reales) const {
    return DaValorCampo(Cadena(n), reales);
}

double DaValorCampo(QStringView campo, const TLectorReales& reales) {
    // ASCII comes back unchanged from the code page: only other texts need the trip.
    const bool ascii = std::all_of(campo.cbegin(), campo.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? reales.Lee(campo)
                 : reales.Lee(platform::fromSystemCodePage(platform::toSystemCodePage(campo)));
}
