#pragma once

#include "workbook/SaveError.h"
#include "workbook/Sheet.h"

namespace workbook {

// The first thing in the sheet that an .xls workbook cannot hold: its name, its size, a text
// too long or a number that is not finite, checked row by row from the first.
SaveResult checkXlsLimits(const Sheet& sheet);

} // namespace workbook
