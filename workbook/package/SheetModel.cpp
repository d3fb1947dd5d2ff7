#include "workbook/package/Sheet.h"

namespace workbook {

namespace {

constexpr double kStandardRowHeight = 15;

} // namespace

double Sheet::defaultRowHeight() const {
    return source.document_element()
        .child("sheetFormatPr")
        .attribute("defaultRowHeight")
        .as_double(kStandardRowHeight);
}

bool Sheet::hasOwnDrawing(const char* element) const {
    return bool(source.document_element().child(element));
}

} // namespace workbook
