#pragma once

#include <QTableWidget>

namespace platform {

// A table whose keys move the current cell over the cells on show only. Along a row or round the
// table (Left, Right, Home, End, Tab, Backtab; Home and End with Ctrl to the first or last row as
// well) they pass over every cell out of sight: a hidden row or column, and a column of width 0,
// which Qt's own moves pass over only when hidden. A move that finds none on show leaves the current
// cell where it is; with no current cell every key goes to the first cell on show. The moves that
// keep the column (Up, Down, a page up or down) are Qt's own, which pass over hidden rows.
class ShownCellsTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace platform
