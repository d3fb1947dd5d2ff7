/*
 * Converts between row and column numbers and A1-style names, both ways. Columns are written as
 * base-26 letters with no zero digit, rows as decimal numbers. Parsing keeps cells within the
 * sheet's 16384 columns and 1048576 rows, and orders a range's corners so that first is never
 * after last.
 */
#include "workbook/package/CellReference.h"

namespace workbook {

namespace {

constexpr int kLastColumn = 16384;
constexpr int kLastRow = 1048576;

QString columnName(int column) {
    QString name;
    // Base 26 with no zero digit, example column 28: (27 % 26) gives 'B', then column becomes 27 /
    // 26 = 1, giving 'A', so the name is "AB". A column of 0 or less gives an empty name.
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

std::optional<std::pair<int, int>> parseCell(QStringView text) {
    qsizetype at = 0;
    int column = 0;
    // Letters of either case count, so "ab12" parses like "AB12".
    for (; at < text.size() && text[at].toUpper() >= u'A' && text[at].toUpper() <= u'Z'; ++at)
        column = column * 26 + (text[at].toUpper().unicode() - u'A' + 1);
    bool isNumber = false;
    const int row = text.mid(at).toInt(&isNumber);
    // No letters, more than three letters, a sign or space before the row, row 0, or a row or
    // column past the sheet's last is refused. Letters alone ("AB") fail toInt, so text[at] is
    // never read past the end.
    if (at == 0 || at > 3 || !isNumber || !text[at].isDigit() || column > kLastColumn || row < 1 ||
        row > kLastRow)
        return std::nullopt;
    return std::pair{row, column};
}

} // namespace

QString cellName(int row, int column) {
    return columnName(column) + QString::number(row);
}

QString rangeName(const CellRange& range) {
    const QString first = cellName(range.firstRow, range.firstColumn);
    if (range.firstRow == range.lastRow && range.firstColumn == range.lastColumn)
        return first;
    return first + QLatin1Char(':') + cellName(range.lastRow, range.lastColumn);
}

std::optional<CellRange> parseRange(QStringView text) {
    const qsizetype colon = text.indexOf(u':');
    // Without a colon the whole text is one cell, and the range is that cell alone.
    const auto first = parseCell(colon < 0 ? text : text.left(colon));
    const auto last = colon < 0 ? first : parseCell(text.mid(colon + 1));
    if (!first || !last)
        return std::nullopt;
    // Corners are ordered per axis: "C1:A3" gives rows 1 to 3 and columns 1 to 3, the same as
    // "A1:C3".
    return CellRange{std::min(first->first, last->first), std::min(first->second, last->second),
                     std::max(first->first, last->first), std::max(first->second, last->second)};
}

QString sheetCellName(const QString& sheet, int row, int column) {
    QString quoted = sheet;
    // The name is always quoted, and any quote inside it is doubled: a sheet named It's gives
    // 'It''s'!A1.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QStringLiteral("'!") + cellName(row, column);
}

} // namespace workbook
