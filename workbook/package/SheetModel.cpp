/*
 * Answers from the kept part: the default row height in points, 15 when sheetFormatPr gives none,
 * and whether the root has a child of a given name.
 */
#include "workbook/package/SheetModel.h"

namespace workbook {

namespace {

constexpr double kStandardRowHeight = 15;

} // namespace

double SheetModel::defaultRowHeight() const {
    return source.document_element()
        .child("sheetFormatPr")
        .attribute("defaultRowHeight")
        .as_double(kStandardRowHeight);
}

bool SheetModel::hasOwnDrawing(const char* element) const {
    return bool(source.document_element().child(element));
}

} // namespace workbook
