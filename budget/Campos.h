#pragma once

#include <QChar>
#include <QStringView>
#include <vector>

class TLectorReales;

// The fields of a text split at a one-character separator, read by position from 1, as views into
// the text, which must outlive them: so that reading a large file cuts its records without making
// a text of every field. Each field is trimmed and loses one layer of quotes at its ends: double
// quotes in every field, single quotes too in all but the last. Empty fields count; a final
// separator adds none. TParametros keeps the fields as texts of their own.
class TCampos final {
public:
    // Replaces the fields by those of the text; gives their number.
    qint32 Asigna(QStringView texto, QChar separador);
    // The field, or the empty text out of range.
    QStringView Cadena(qint32 n) const;
    // The field as a number (see DaValorCampo); 0 out of range.
    double Valor(qint32 n, const TLectorReales& reales) const;
    qint32 GetTotal() const { return static_cast<qint32>(Campos.size()); }

private:
    std::vector<QStringView> Campos; // its room stays from one text to the next
};

// A field as a number (DaReal), after a trip through the system code page, so that a character the
// code page cannot hold makes it 0.
double DaValorCampo(QStringView campo, const TLectorReales& reales);
