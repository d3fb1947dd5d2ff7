#pragma once

#include "workbook/Sheet.h"

#include <QByteArray>

namespace workbook {

// The "Workbook" stream of a one-sheet .xls workbook: the globals, then the sheet. The sheet
// must lie within the limits of an .xls sheet.
QByteArray workbookStream(const Sheet& sheet);

} // namespace workbook
