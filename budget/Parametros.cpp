#include "budget/Parametros.h"

#include "budget/Numeros.h"
#include "budget/Textos.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

bool BlanqueaSiEs(QString& campo, qsizetype posicion, QChar comilla) {
    if (campo.at(posicion) != comilla)
        return false;
    campo[posicion] = u' ';
    return true;
}

// The quotes are blanked, not removed, and only the first and last characters are looked at,
// so one layer of quoting comes off and quotes inside a field stay. The field comes trimmed,
// so only a blanked quote can leave something to trim.
QString QuitaComillas(QString campo, bool tambienSimples) {
    if (campo.isEmpty())
        return campo;
    const qsizetype ultimo = campo.size() - 1;
    bool blanqueada = BlanqueaSiEs(campo, 0, u'"');
    blanqueada = BlanqueaSiEs(campo, ultimo, u'"') || blanqueada;
    if (tambienSimples) {
        blanqueada = BlanqueaSiEs(campo, 0, u'\'') || blanqueada;
        blanqueada = BlanqueaSiEs(campo, ultimo, u'\'') || blanqueada;
    }
    return blanqueada ? Recorta(campo) : campo;
}

} // namespace

qint32 TParametros::Asigna(QStringView texto, QChar separador) {
    Campos.clear();
    QStringView resto = texto;
    while (!resto.isEmpty()) {
        const qsizetype p = resto.indexOf(separador);
        if (p < 0) {
            Campos.append(QuitaComillas(Recorta(resto), false));
            break;
        }
        Campos.append(QuitaComillas(Recorta(resto.first(p)), true));
        resto = resto.sliced(p + 1);
    }
    return GetTotal();
}

QString TParametros::Cadena(qint32 n) const {
    return n >= 1 && n <= GetTotal() ? Campos[n - 1] : QString();
}

double TParametros::Valor(qint32 n) const {
    const QString campo = Cadena(n);
    // ASCII comes back unchanged from the code page: only other texts need the trip.
    const bool ascii = std::all_of(campo.cbegin(), campo.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return DaReal(ascii ? campo : platform::fromSystemCodePage(platform::toSystemCodePage(campo)));
}
