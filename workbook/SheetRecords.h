#pragma once

#include "workbook/SharedStringTable.h"
#include "workbook/Sheet.h"

#include <QByteArray>

namespace workbook {

// The worksheet substream, from BOF to EOF: its texts are added to the shared table. The sheet
// must lie within a sheet's limits.
QByteArray sheetSubstream(const Sheet& sheet, SharedStringTable& texts);

} // namespace workbook
