/*
 * Moves the current cell through the table in screen order and skips every cell whose rectangle
 * cellOnShow rejects. Places numbers the cells in visual order, with each row's number times the
 * column count plus the column's number, and maps each number back to a model index. moveCursor
 * turns each key into a starting place, a step of +1 or -1 and a count of places. firstOnShow then
 * walks those places, wrapping past either end. Model and header indexes are read when a Places is
 * built, so one is made for each key press.
 */
#include "platform/ShownCellsTable.h"

#include "platform/GridDelegate.h"

#include <QHeaderView>

namespace platform {
namespace {

// The table's cells in reading order as the user sees them, rows and columns in their places on the
// screen, numbered from 0.
class Places final {
public:
    explicit Places(const QTableView& table)
        : table_(table), rows_(table.model()->rowCount(table.rootIndex())),
          columns_(table.model()->columnCount(table.rootIndex())) {}

    int columns() const { return columns_; }
    // Zero when the model has no rows or no columns; moveCursor checks this before any modulo by
    // it.
    int count() const { return rows_ * columns_; }

    int of(const QModelIndex& cell) const {
        return table_.verticalHeader()->visualIndex(cell.row()) * columns_ +
               table_.horizontalHeader()->visualIndex(cell.column());
    }

    // The first cell on show among as many places from `from` on, a step at a time, round the ends;
    // an invalid index when none is.
    QModelIndex firstOnShow(int from, int step, int places) const {
        for (int place = from; places > 0; --places, place += step) {
            // The double modulo maps negative places too, because C++ % keeps the dividend's sign:
            // with 6 cells, place -1 gives (-1 + 6) % 6 = 5, the last cell.
            const QModelIndex cell = at((place % count() + count()) % count());
            if (cellOnShow(table_.visualRect(cell)))
                return cell;
        }
        return {};
    }

private:
    QModelIndex at(int place) const {
        return table_.model()->index(table_.verticalHeader()->logicalIndex(place / columns_),
                                     table_.horizontalHeader()->logicalIndex(place % columns_),
                                     table_.rootIndex());
    }

    const QTableView& table_;
    int rows_;
    int columns_;
};

} // namespace

QModelIndex ShownCellsTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const Places places(*this);
    const QModelIndex current = currentIndex();
    // With nothing to walk, the move is left to Qt.
    if (places.count() == 0)
        return QTableWidget::moveCursor(action, modifiers);
    if (!current.isValid())
        return places.firstOnShow(0, 1, places.count());
    // In a right-to-left layout Left and Right swap, so Left walks to higher places.
    if (isRightToLeft() && (action == MoveLeft || action == MoveRight))
        action = action == MoveLeft ? MoveRight : MoveLeft;
    const int place = places.of(current);
    const int column = place % places.columns();
    const int rowStart = place - column;
    const bool wholeTable = modifiers.testFlag(Qt::ControlModifier);
    QModelIndex found;
    switch (action) {
    case MoveLeft:
        // Only the cells to the left within the row are tried: at column 2 the count is 2, so
        // places place-1 and place-2 are tried and the walk never reaches the row above.
        found = places.firstOnShow(place - 1, -1, column);
        break;
    case MoveRight:
        // For 5 columns at column 2, 5 - 1 - 2 = 2 places remain up to the row's end.
        found = places.firstOnShow(place + 1, 1, places.columns() - 1 - column);
        break;
    case MoveHome:
        found = wholeTable ? places.firstOnShow(0, 1, places.count())
                           : places.firstOnShow(rowStart, 1, places.columns());
        break;
    case MoveEnd:
        found = wholeTable ? places.firstOnShow(places.count() - 1, -1, places.count())
                           : places.firstOnShow(rowStart + places.columns() - 1, -1, places.columns());
        break;
    case MoveNext:
        // count - 1 places go round the whole table once without landing on the current cell
        // itself.
        found = places.firstOnShow(place + 1, 1, places.count() - 1);
        break;
    case MovePrevious:
        found = places.firstOnShow(place - 1, -1, places.count() - 1);
        break;
    default:
        return QTableWidget::moveCursor(action, modifiers);
    }
    // A walk that finds no cell on show keeps the current cell.
    return found.isValid() ? found : current;
}

} // namespace platform
