#pragma once

#include <QString>
#include <optional>

namespace workbook {

// A rectangle of cells, rows and columns counted from 1, both ends included.
struct CellRange {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;
    bool operator==(const CellRange&) const = default;
};

// "A1", "N1" for a cell; "A1:N1" for a range (a single cell's range is written as the cell).
QString cellName(int row, int column);
QString rangeName(const CellRange& range);
// Nullopt when the text is no cell or range of the A1 style.
std::optional<CellRange> parseRange(QStringView text);

// A cell on a named sheet as a formula or a link names it: 'Hoja 2'!A1.
QString sheetCellName(const QString& sheet, int row, int column);

} // namespace workbook
