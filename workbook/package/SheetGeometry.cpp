/*
 * Converts column widths and row heights to pixels, and turns anchors into pixel points. Widths
 * come from the column runs or the sheet's format defaults, and heights from the rows or the
 * default row height. pointAt sums the sizes of the cells before an anchor; pointAfter walks
 * forward from a point cell by cell.
 */
#include "workbook/package/SheetGeometry.h"

#include <cmath>

namespace workbook {

namespace {

constexpr int kDigitPixels = 7;
constexpr double kStandardBaseWidth = 8;

// A width in characters as the file stores it, padding included, in whole pixels.
int characterWidthPixels(double width) {
    // 128/7 truncates to 18, so a stored width of 8.43 gives (2158.08 + 18) / 256 * 7 = 59.5, that
    // is 59 pixels.
    return static_cast<int>(
        std::trunc(((256 * width + std::trunc(128.0 / kDigitPixels)) / 256) * kDigitPixels));
}

// Without a width of their own, columns are the base width in digits and 5 pixels of padding,
// rounded up to a multiple of 8 pixels.
int defaultColumnPixels(const SheetModel& sheet) {
    const pugi::xml_node format = sheet.source.document_element().child("sheetFormatPr");
    if (format.attribute("defaultColWidth"))
        return characterWidthPixels(format.attribute("defaultColWidth").as_double());
    const double base = format.attribute("baseColWidth").as_double(kStandardBaseWidth);
    // With the standard base of 8: 8 * 7 + 5 = 61, rounded up to 64.
    return (static_cast<int>(base * kDigitPixels + 5) + 7) / 8 * 8;
}

} // namespace

int columnWidthPixels(const SheetModel& sheet, int column) {
    for (const ColumnRun& run : sheet.columns) {
        // The first covering run that carries a width decides; a covering run without one falls
        // through to later runs, then to the default.
        if (column < run.first || column > run.last)
            continue;
        for (const auto& [name, value] : run.attributes)
            if (name == "width")
                return characterWidthPixels(value.toDouble());
    }
    return defaultColumnPixels(sheet);
}

int rowHeightPixels(const SheetModel& sheet, int row) {
    const auto found = sheet.rows.find(row);
    const double points =
        found != sheet.rows.end() && found->second.height ? *found->second.height : sheet.defaultRowHeight();
    // Points to pixels at 96 per inch: the default 15 points is 20 pixels.
    return static_cast<int>(std::lround(points * 96 / 72));
}

PixelPoint pointAt(const SheetModel& sheet, const CellAnchor& anchor) {
    // Offsets are in 1024ths of the column's width and 255ths of the row's height, truncated: 512
    // into a 64-pixel column is 32 pixels.
    PixelPoint point{anchor.column - 1,
                     anchor.row - 1,
                     anchor.columnOffset * columnWidthPixels(sheet, anchor.column) / 1024,
                     anchor.rowOffset * rowHeightPixels(sheet, anchor.row) / 255,
                     0,
                     0};
    for (int column = 1; column < anchor.column; ++column)
        point.x += columnWidthPixels(sheet, column);
    for (int row = 1; row < anchor.row; ++row)
        point.y += rowHeightPixels(sheet, row);
    point.x += point.columnPixels;
    point.y += point.rowPixels;
    return point;
}

PixelPoint pointAfter(const SheetModel& sheet, const PixelPoint& from, int width, int height) {
    PixelPoint point{from.column,    from.row,       from.columnPixels + width, from.rowPixels + height,
                     from.x + width, from.y + height};
    // point.column counts from 0, so point.column + 1 is the current column as the sizes count it.
    // From 40 pixels into column 0, plus 50, with 64-pixel columns: 90 - 64 leaves 26 pixels into
    // column 1.
    for (int pixels; point.columnPixels >= (pixels = columnWidthPixels(sheet, point.column + 1));
         ++point.column)
        point.columnPixels -= pixels;
    for (int pixels; point.rowPixels >= (pixels = rowHeightPixels(sheet, point.row + 1)); ++point.row)
        point.rowPixels -= pixels;
    return point;
}

} // namespace workbook
