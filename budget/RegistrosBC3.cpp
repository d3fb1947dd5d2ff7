/*
 * Joins BC3 lines into one-line records, reads a record's tag and fields, and merges two record
 * lists without duplicates. Merging compacts both lists first, so records spread over several
 * lines compare whole.
 */
#include "budget/RegistrosBC3.h"

#include <QSet>

namespace {

QStringView SinBlancosIniciales(QStringView texto) {
    qsizetype i = 0;
    // Any code unit up to 32 counts as blank, control characters included, so "\t ~C|" has tag
    // 'C'.
    while (i < texto.size() && texto[i].unicode() <= 32) {
        ++i;
    }
    return texto.sliced(i);
}

} // namespace

void Compacta(QStringList& lineas) {
    QStringList registros;
    registros.reserve(lineas.size());
    QString registro;
    for (QString& linea : lineas) {
        // Only a "~" in the first column starts a record here, so an indented "~" line joins the
        // record before it.
        if (linea.startsWith(QLatin1Char('~'))) {
            if (!registro.isEmpty()) {
                registros.append(std::move(registro));
            }
            registro = std::move(linea);
        } else {
            registro.append(linea);
        }
    }
    if (!registro.isEmpty()) {
        registros.append(std::move(registro));
    }
    lineas = std::move(registros);
}

char16_t DaEtiquetaBC3(QStringView registro) {
    const QStringView texto = SinBlancosIniciales(registro);
    // A lone "~" is too short and gives 0.
    return texto.size() >= 2 && texto[0] == QLatin1Char('~') ? texto[1].unicode() : 0;
}

bool EmpiezaRegistroBC3(QStringView registro) {
    return SinBlancosIniciales(registro).startsWith(QLatin1Char('~'));
}

QStringView DaCamposTrasEtiqueta(QStringView registro) {
    const qsizetype barra = registro.indexOf(QLatin1Char('|'));
    return barra < 0 ? QStringView() : registro.sliced(barra + 1);
}

void FusionaBC3(QStringList& destino, QStringList& origen) {
    Compacta(destino);
    Compacta(origen);
    QSet<QString> presentes;
    presentes.reserve(destino.size());
    for (const QString& registro : destino) {
        // Case-folded keys make "~c|a" and "~C|A" one record; repeats within the source are added
        // once, while repeats already in the target stay.
        presentes.insert(registro.toCaseFolded());
    }
    for (const QString& registro : origen) {
        const QString clave = registro.toCaseFolded();
        if (!presentes.contains(clave)) {
            presentes.insert(clave);
            destino.append(registro);
        }
    }
}
