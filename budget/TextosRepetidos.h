#pragma once

#include "budget/TablaClaves.h"

#include <QString>
#include <QStringView>

// Texts that many records of a file repeat (units, dates, types, measurement comments) kept once:
// each later one shares the text of the first, as copies of a QString do, instead of a text of its
// own. Only the first few hundred different texts are kept, so that texts that never repeat cost
// no more than a text each.
class TTextosRepetidos final {
public:
    QString Da(QStringView texto);

private:
    static constexpr qsizetype Maximo = 1024;
    TTablaClaves<QString> Textos; // each key a view of its own value
};
