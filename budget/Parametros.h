#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// Splits a text at a one-character separator into fields, read by position from 1. Each field
// is trimmed and loses one layer of quotes at its ends: double quotes in every field, single
// quotes too in all but the last. Empty fields count; a final separator adds none.
class TParametros {
public:
    // Replaces the fields by those of the text; gives their number.
    qint32 Asigna(QStringView texto, QChar separador);
    // The field, or the empty text out of range.
    QString Cadena(qint32 n) const;
    // The field as a number (DaReal), after a trip through the system code page, so that a
    // character the code page cannot hold makes it 0; 0 out of range.
    double Valor(qint32 n) const;
    qint32 GetTotal() const { return static_cast<qint32>(Campos.size()); }

private:
    QStringList Campos;
};
