/*
 * Checks a sheet against the limits of an .xls file before anything is written, and returns only
 * the first fault found. The name is checked first, then the row count, then each row's width and
 * number cells in order.
 */
#include "workbook/SheetLimits.h"

#include <cmath>

namespace workbook {

namespace {

constexpr qsizetype MaxRows = 65536;
constexpr qsizetype MaxColumns = 256;
constexpr qsizetype MaxSheetName = 31;

bool isGoodSheetName(const QString& name) {
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    // A name of 31 characters passes and one of 32 fails. An apostrophe inside the name is
    // allowed; only one at either end fails.
    if (name.isEmpty() || name.size() > MaxSheetName || name.startsWith(u'\'') || name.endsWith(u'\''))
        return false;
    for (QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

bool isFiniteOrText(const Cell& cell) {
    const auto* number = std::get_if<double>(&cell);
    // Texts always pass; NaN and both infinities fail.
    return number == nullptr || std::isfinite(*number);
}

} // namespace

SaveResult checkXlsLimits(const Sheet& sheet) {
    if (!isGoodSheetName(sheet.name))
        return {SaveError::BadSheetName};
    if (sheet.rows.size() > MaxRows)
        return {SaveError::TooManyRows, static_cast<int>(MaxRows)};
    for (qsizetype row = 0; row < sheet.rows.size(); ++row) {
        const SheetRow& cells = sheet.rows[row];
        if (cells.size() > MaxColumns)
            return {SaveError::TooManyColumns, static_cast<int>(row), static_cast<int>(MaxColumns)};
        for (qsizetype column = 0; column < cells.size(); ++column)
            if (!isFiniteOrText(cells[column]))
                return {SaveError::NumberNotFinite, static_cast<int>(row), static_cast<int>(column)};
    }
    return {};
}

} // namespace workbook
