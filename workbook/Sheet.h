#pragma once

#include <QList>
#include <QString>
#include <variant>

namespace workbook {

// A cell holds a text or a number, as its owner decided: the writers never turn one into the
// other, so a code such as "007" stays a text. An empty text leaves the cell blank.
using Cell = std::variant<QString, double>;
using SheetRow = QList<Cell>;

// One worksheet: its tab name, and its rows from the first on, each row's cells from the first
// column on.
struct Sheet {
    QString name;
    QList<SheetRow> rows;
};

} // namespace workbook
