#pragma once

namespace workbook {

// A point on a sheet given by a cell and an offset into it: rows and columns counted from 1, the
// offsets in 1/255 of the row's height and 1/1024 of the column's width.
struct CellAnchor {
    int row = 1;
    int column = 1;
    int rowOffset = 0;
    int columnOffset = 0;
};

} // namespace workbook
