#pragma once

#include "workbook/SharedStringTable.h"

#include <QByteArray>
#include <QString>

namespace workbook {

// Every workbook starts with 15 style formats; the one cell format that every cell uses follows.
inline constexpr quint16 CellFormat = 15;

// The workbook globals of a one-sheet workbook, from BOF to EOF, appended to the stream. Gives
// the position of the sheet's stream offset inside its BOUNDSHEET record, to be set once the
// sheet's place is known.
qsizetype appendGlobals(QByteArray& stream, const QString& sheetName, const SharedStringTable& texts);

} // namespace workbook
