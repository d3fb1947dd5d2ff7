/*
 * Deletes a run of columns from a sheet model. Each item that has columns goes through
 * remaining(): cells, column runs, merged ranges and hyperlinks. Items wholly inside the deleted
 * run are dropped, items that overlap it are clipped, and items right of it shift left. Each
 * container is rebuilt anew and then replaces the old one. Rows never change, and the three steps
 * write separate fields, so their order does not matter.
 */
#include "workbook/package/ColumnDeletion.h"

namespace workbook {

namespace {

struct Span {
    int first;
    int last;
};

// What is left of the columns from..to once first..last are gone; nullopt when nothing is.
std::optional<Span> remaining(Span span, Span deleted) {
    // Example: deleting 3..5 gives count 3, so column 7 moves to 4 and column 2 stays.
    const int count = deleted.last - deleted.first + 1;
    const auto moved = [&](int column) { return column > deleted.last ? column - count : column; };
    // A span wholly inside the deletion leaves nothing.
    if (span.first >= deleted.first && span.last <= deleted.last)
        return std::nullopt;
    // An end inside the deletion is clipped to the nearest kept column. Example, deleting 3..5:
    // span 2..8 becomes 2..5, span 4..9 becomes 3..6, and span 1..2 is unchanged.
    const int first =
        span.first >= deleted.first && span.first <= deleted.last ? deleted.last + 1 : span.first;
    const int last = span.last >= deleted.first && span.last <= deleted.last ? deleted.first - 1 : span.last;
    return Span{moved(first), moved(last)};
}

std::optional<CellRange> remaining(const CellRange& range, Span deleted) {
    const auto columns = remaining(Span{range.firstColumn, range.lastColumn}, deleted);
    if (!columns)
        return std::nullopt;
    return CellRange{range.firstRow, columns->first, range.lastRow, columns->last};
}

bool isSingleCell(const CellRange& range) {
    return range.firstRow == range.lastRow && range.firstColumn == range.lastColumn;
}

// The cells that stay keep their order, so each goes in at the end.
void moveCells(SheetModel& sheet, Span deleted) {
    // A new map is needed because every key right of the deletion changes; keys are row then
    // column, and shifting left keeps that order.
    std::map<std::pair<int, int>, Cell> moved;
    for (auto& [position, cell] : sheet.cells)
        if (const auto column = remaining(Span{position.second, position.second}, deleted))
            moved.emplace_hint(moved.end(), std::pair{position.first, column->first}, std::move(cell));
    sheet.cells = std::move(moved);
}

void moveColumns(SheetModel& sheet, Span deleted) {
    QList<ColumnRun> moved;
    for (const ColumnRun& run : sheet.columns)
        if (const auto span = remaining(Span{run.first, run.last}, deleted))
            moved.append({span->first, span->last, run.attributes});
    sheet.columns = moved;
}

void moveRanges(SheetModel& sheet, Span deleted) {
    QList<CellRange> merges;
    for (const CellRange& merge : sheet.merges)
        if (const auto range = remaining(merge, deleted); range && !isSingleCell(*range))
            merges.append(*range);
    sheet.merges = merges;
    QList<Hyperlink> links;
    for (const Hyperlink& link : sheet.hyperlinks)
        if (const auto range = remaining(link.range, deleted))
            links.append({*range, link.attributes});
    sheet.hyperlinks = links;
}

} // namespace

void deleteColumns(SheetModel& sheet, int first, int last) {
    const Span deleted{first, last};
    moveCells(sheet, deleted);
    moveColumns(sheet, deleted);
    moveRanges(sheet, deleted);
}

} // namespace workbook
