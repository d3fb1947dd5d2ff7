#pragma once

#include "workbook/package/SheetModel.h"

#include <QList>
#include <QString>

namespace workbook {

// Reads a sheet part into the sheet's model: cells, rows, columns, merged ranges and links. What
// the model holds is taken out of the part it keeps. False when the part is not well-formed.
// Cells read are texts, numbers or blanks: formulas keep only their last value.
bool readSheet(const QByteArray& bytes, const QList<QString>& sharedStrings, SheetModel& sheet);

} // namespace workbook
