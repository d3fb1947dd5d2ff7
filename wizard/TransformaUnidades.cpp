/*
 * Maps a unit text, compared in upper case, to one of the five units relations use; any unit not
 * listed gives an empty string.
 */
#include "wizard/TransformaUnidades.h"

#include <QHash>

QString TransformaUnidades(const QString& unidad) {
    static const QHash<QString, QString> normalizadas{
        {QStringLiteral("U"), QStringLiteral("Ud")},  {QStringLiteral("UD"), QStringLiteral("Ud")},
        {QStringLiteral("M"), QStringLiteral("m")},   {QStringLiteral("ML"), QStringLiteral("m")},
        {QStringLiteral("M2"), QStringLiteral("m2")}, {QStringLiteral("M\u00B2"), QStringLiteral("m2")},
        {QStringLiteral("M3"), QStringLiteral("m3")}, {QStringLiteral("M\u00B3"), QStringLiteral("m3")},
        {QStringLiteral("KG"), QStringLiteral("Kg")},
    };
    // Upper-casing first makes "ml", "Ml" and "ML" all give "m"; value() gives an empty QString
    // for a unit not listed.
    return normalizadas.value(unidad.toUpper());
}

const QStringList& UnidadesRelacion() {
    // Built once, on the first call.
    static const QStringList unidades{QStringLiteral("Ud"), QStringLiteral("m"), QStringLiteral("m2"),
                                      QStringLiteral("m3"), QStringLiteral("Kg")};
    return unidades;
}
