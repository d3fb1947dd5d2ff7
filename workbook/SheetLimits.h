#pragma once

#include "workbook/SaveError.h"
#include "workbook/Sheet.h"

namespace workbook {

// The first thing in the sheet that an .xls workbook cannot hold: its name, its size or a number
// that is not finite, checked row by row from the first. A text too long is no such thing: the
// shared texts cut it to fit.
SaveResult checkXlsLimits(const Sheet& sheet);

} // namespace workbook
