/*
 * Cuts a text to a cell's 32,767 UTF-16 units.
 */
#include "workbook/CellTextLength.h"

namespace workbook {

namespace {

constexpr qsizetype MaxCellUnits = 32767;

} // namespace

QString cutToCellLength(const QString& text) {
    if (text.size() <= MaxCellUnits)
        return text;
    // When unit 32,766 starts a surrogate pair, only 32,766 units are kept.
    const qsizetype kept = text[MaxCellUnits - 1].isHighSurrogate() ? MaxCellUnits - 1 : MaxCellUnits;
    return text.first(kept);
}

} // namespace workbook
