#pragma once

#include "workbook/package/SharedStrings.h"
#include "workbook/package/SheetModel.h"

namespace workbook {

// What the sheet part names that lives in parts of its own, by relationship id; empty for none.
struct SheetLinks {
    QString drawing;
    QString legacyDrawing;
};

// The sheet's part: the part as kept, with the model's elements put in their places, the sheet
// selected or not, its texts added to the shared strings.
QByteArray sheetBytes(const SheetModel& sheet, bool selected, const SheetLinks& links,
                      SharedStringsWriter& strings);

} // namespace workbook
