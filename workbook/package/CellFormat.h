#pragma once

#include <QByteArray>

namespace workbook {

// A cell format as the workbook keeps it: one entry of its cell formats (an xf), naming by number
// the font, fill, border, number format and cell style it uses. Formats are equal when they are
// written the same.
struct CellFormat {
    QByteArray xf;
    bool operator==(const CellFormat&) const = default;
};

} // namespace workbook
