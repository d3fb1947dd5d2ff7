#pragma once

// Written workbooks as Debian's Python reads them (openpyxl, PIL, zipfile and the macro project
// reader of the workbook tests), described by lee_libro.py.

#include "tests/support/ExternalPrograms.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QJsonValue& valor, std::ostream* salida) {
    *salida << QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonArray& lista, std::ostream* salida) {
    *salida << QJsonDocument(lista).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonObject& objeto, std::ostream* salida) {
    *salida << QJsonDocument(objeto).toJson(QJsonDocument::Compact).toStdString();
}

// One description per file, in their order; an empty list, with a test failure, when they could
// not be read.
inline QJsonArray LeeLibros(const QStringList& ficheros) {
    QByteArray salida;
    const QString fallo = test_support::runPython(
        QStringList{QStringLiteral(MENSURIX_TESTS "/wizard/lee_libro.py")} + ficheros, &salida);
    if (!fallo.isEmpty()) {
        ADD_FAILURE() << fallo.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(salida).array();
}

inline QJsonObject LeeLibro(const QString& fichero) {
    return LeeLibros({fichero}).at(0).toObject();
}

// A cell's value as a text that tells its kind: a text as it is, a number after "=" with every
// digit it needs, an empty cell as "".
inline QString TextoValor(const QJsonValue& valor) {
    if (valor.isDouble())
        return QStringLiteral("=") + QString::number(valor.toDouble(), 'g', 17);
    return valor.toString();
}

// The values of the sheet's row in columns A to the last, as TextoValor writes them.
inline QStringList ValoresFila(const QJsonObject& hoja, int fila, int ultimaColumna) {
    QStringList valores;
    const QJsonObject celdas = hoja[u"cells"].toObject();
    for (int columna = 0; columna < ultimaColumna; ++columna) {
        const QString nombre = QChar(u'A' + columna) + QString::number(fila);
        valores.append(TextoValor(celdas[nombre].toObject()[u"value"]));
    }
    return valores;
}
