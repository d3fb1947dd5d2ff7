#include "workbook/package/ColumnDeletion.h"

#include <gtest/gtest.h>

namespace {

using namespace workbook;

Cell text(const char* value) {
    return {Cell::Kind::Text, QLatin1String(value), 0, 0};
}

// Columns A to F with a cell each in row 1, widths as runs, a title merged over A:F, merges and
// links around column C.
SheetModel fixture() {
    SheetModel sheet;
    for (int column = 1; column <= 6; ++column)
        sheet.cells[{1, column}] = text(QByteArray(1, char('A' + column - 1)).constData());
    sheet.cells[{2, 3}] = Cell{Cell::Kind::Blank, {}, 0, 5};
    sheet.columns = {{1, 1, {{"width", "14"}}}, {2, 4, {{"width", "20"}}}, {6, 6, {{"width", "30"}}}};
    sheet.merges = {{1, 1, 1, 6}, {2, 3, 3, 3}, {4, 3, 4, 4}, {5, 4, 6, 5}};
    sheet.hyperlinks = {{{3, 3, 3, 3}, {{"location", "'Hoja2'!A1"}}},
                        {{3, 6, 3, 6}, {{"location", "'Hoja3'!A1"}}}};
    return sheet;
}

TEST(ColumnDeletion, LaterColumnsMoveLeftWithTheirCellsWidthsMergesAndLinks) {
    SheetModel sheet = fixture();
    deleteColumns(sheet, 3, 3);

    QStringList row;
    for (const auto& [position, cell] : sheet.cells)
        row << QStringLiteral("%1%2=%3").arg(position.first).arg(position.second).arg(cell.text);
    EXPECT_EQ(row.join(QLatin1Char(' ')), QStringLiteral("11=A 12=B 13=D 14=E 15=F"));
    ASSERT_EQ(sheet.columns.size(), 3);
    EXPECT_EQ((std::pair{sheet.columns[1].first, sheet.columns[1].last}), (std::pair{2, 3}));
    EXPECT_EQ((std::pair{sheet.columns[2].first, sheet.columns[2].last}), (std::pair{5, 5}));
    EXPECT_EQ(sheet.columns[2].attributes, (Attributes{{"width", "30"}}));
    // The title shrinks, a merge inside C goes, one starting in C starts at the next column, one
    // right of it moves.
    EXPECT_EQ(sheet.merges, (QList<CellRange>{{1, 1, 1, 5}, {5, 3, 6, 4}}));
    ASSERT_EQ(sheet.hyperlinks.size(), 1);
    EXPECT_EQ(sheet.hyperlinks[0].range, (CellRange{3, 5, 3, 5}));
    EXPECT_EQ(sheet.hyperlinks[0].attributes, (Attributes{{"location", "'Hoja3'!A1"}}));
}

TEST(ColumnDeletion, RangesAtEitherEdgeOfSeveralDeletedColumns) {
    struct Case {
        CellRange merge;
        std::optional<CellRange> left;
    };
    const Case cases[] = {
        {{1, 1, 1, 2}, CellRange{1, 1, 1, 2}}, // before: untouched
        {{1, 2, 1, 3}, std::nullopt},          // down to B alone: no longer merged
        {{1, 2, 2, 3}, CellRange{1, 2, 2, 2}}, // a column of B, still two rows
        {{1, 3, 1, 4}, std::nullopt},          // inside
        {{1, 4, 1, 6}, CellRange{1, 3, 1, 4}}, // from the last deleted on
        {{1, 2, 1, 6}, CellRange{1, 2, 1, 4}}, // across
        {{1, 7, 1, 8}, CellRange{1, 5, 1, 6}}, // after
    };
    for (const Case& c : cases) {
        SheetModel sheet;
        sheet.merges = {c.merge};
        deleteColumns(sheet, 3, 4);
        EXPECT_EQ(sheet.merges.isEmpty() ? std::nullopt : std::optional(sheet.merges[0]), c.left)
            << rangeName(c.merge).toStdString();
    }
}

} // namespace
