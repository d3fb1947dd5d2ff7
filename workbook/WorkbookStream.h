#pragma once

#include "workbook/Sheet.h"

#include <QByteArray>

namespace workbook {

// The "Workbook" stream of a one-sheet .xls workbook: the globals, then the sheet, then zeros
// up to 4,096 bytes when it is shorter, so that a compound file stores it as a regular stream.
// The sheet must lie within the limits of an .xls sheet.
QByteArray workbookStream(const Sheet& sheet);

} // namespace workbook
