#pragma once

#include "workbook/package/SheetModel.h"

namespace workbook {

// Deletes the columns first to last (counted from 1) of the sheet: their cells, widths, merged
// ranges and links go, and everything right of them moves left by as many columns, ranges that
// span the deleted columns shrinking. A merged range left one cell wide and high is no longer
// merged.
void deleteColumns(SheetModel& sheet, int first, int last);

} // namespace workbook
