#pragma once

#include "workbook/package/CellAnchor.h"
#include "workbook/package/SheetModel.h"

namespace workbook {

// Where a point lies on a sheet drawn with the default font (Calibri 11, whose widest digit is 7
// pixels wide) at 96 pixels to the inch.
struct PixelPoint {
    int column = 0; // counted from 0, as drawings count
    int row = 0;
    int columnPixels = 0; // pixels into that column and row
    int rowPixels = 0;
    qint64 x = 0; // from the sheet's top-left corner
    qint64 y = 0;
};

int columnWidthPixels(const SheetModel& sheet, int column);
int rowHeightPixels(const SheetModel& sheet, int row);

// The anchor's point; its offsets are fractions of its cell's size.
PixelPoint pointAt(const SheetModel& sheet, const CellAnchor& anchor);
// The point that lies a number of pixels right of and below another.
PixelPoint pointAfter(const SheetModel& sheet, const PixelPoint& from, int width, int height);

} // namespace workbook
