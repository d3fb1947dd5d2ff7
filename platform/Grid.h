#pragma once

#include "platform/EdgeScroll.h"
#include "platform/HeldButton.h"

#include <QHash>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

class QHeaderView;
class QKeyEvent;
class QMenu;
class QScrollBar;
class QTableWidget;
class QTableWidgetItem;

namespace platform {

enum class CellClass { Text, CheckBox };

// A table of cells addressed by column and row. Row 0 is the header row, shown as the column
// headers; data rows count from 1. Rows are stored rows: hiding a row does not renumber the
// others, and every signal reports stored rows. Columns are put out of sight by width 0.
class Grid final : public QWidget {
    Q_OBJECT

public:
    explicit Grid(int columns, QWidget* parent = nullptr);
    ~Grid() override;

    int columnCount() const;
    // Stored rows, the header row included.
    int rowCount() const;
    void setRowCount(int rows);
    // Rows not hidden, the header row included.
    int shownRowCount() const;
    // The stored row shown at that place (0 is the header); -1 beyond the shown rows.
    int storedRow(int shownRow) const;

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // A cell that shows the text and keeps what it stands for, so that reading it back need not
    // parse or decode the text.
    void setKeptCell(int column, int row, const QString& text, const QVariant& value);
    // The value the cell was given, while its text is still the one given with it; invalid once
    // the user or the program wrote another text.
    QVariant keptValue(int column, int row) const;
    // A number cell keeps its value, so that reading it back does not round it to what the text
    // shows.
    void setNumber(int column, int row, double value, const QString& text);
    std::optional<double> keptNumber(int column, int row) const;
    bool checked(int column, int row) const;
    void setChecked(int column, int row, bool checked);
    // A number that the program keeps for a data row, such as the position of what the row
    // shows; nullopt when none was given since the last clear.
    std::optional<int> reference(int row) const;
    void setReference(int row, int reference);
    // A push button of that size drawn centred in the cell. It is pressed as a button widget is,
    // with the mouse or with Space while its cell is current; pressing it makes its cell current,
    // as the user's press on a cell does, and then reports the press. The grid draws it rather
    // than placing a widget: a widget a row costs a layout of every row's widget whenever rows
    // change, and a walk over all of them at every repaint.
    void addCellButton(int column, int row, const QString& text, QSize size);
    bool hasCellButton(int column, int row) const;
    QString cellButtonText(int column, int row) const;
    // While the mouse that pressed the button is held over it.
    bool cellButtonDown(int column, int row) const;

    // Empties every cell, header texts, references and buttons included, shows every row and
    // empties the hidden-row list; the row and column counts stay.
    void clear();
    // Hides a data row and adds it to the hidden-row list.
    void hideRow(int row);
    // Shows every row; the hidden-row list keeps them.
    void showAllRows();
    bool isRowHidden(int row) const;
    // Makes a data cell current as the program does, so it is not reported as the user's move.
    void setCurrentCell(int column, int row);
    // True when the row was hidden at some time since the last clear.
    bool inHiddenList(int row) const;

    // Between begin and end the grid neither repaints nor signals, so code that fills it does
    // not run the handlers of the user's actions. Pairs nest.
    void beginUpdate();
    void endUpdate();

    int columnWidth(int column) const;
    // A width of 0 puts the column out of sight, and the user cannot widen it.
    void setColumnWidth(int column, int width);
    // The narrowest width the user can drag a column border to; the program may set less.
    void setMinimumUserWidth(int width);
    QString columnLayout() const;
    // Applies a text of columnLayout's form; false, changing nothing, when it does not fit.
    bool applyColumnLayout(const QString& text);

    // What the user may do with cells; rules are asked for data rows only.
    void setCellClassRule(std::function<CellClass(int column, int row)> rule);
    void setAlignmentRule(std::function<Qt::Alignment(int column, int row)> rule);
    void setReadOnlyRule(std::function<bool(int column, int row)> rule);
    // The column's cells are edited by choosing one of the items; no items, a text editor.
    void setColumnDropDown(int column, const QStringList& items);
    CellClass cellClass(int column, int row) const;
    Qt::Alignment cellAlignment(int column, int row) const;
    bool isReadOnly(int column, int row) const;
    QStringList dropDownItems(int column) const;

    // Pressing a data row and moving the mouse drags the row; dropping it on another data row
    // reports both rows and moves nothing. Held near or past the top or bottom edge of the cell
    // area, the drag scrolls the rows, so that it can reach rows out of sight.
    void setRowDragEnabled(bool enabled);
    bool rowDragEnabled() const { return rowDragEnabled_; }
    // The menu (not owned) opens on a right click on a data cell; its owner builds its items
    // when it is about to show.
    void setContextMenu(QMenu* menu);

    // Where the user acts, for code that drives the grid as a user would.
    QWidget* cellArea() const;
    QHeaderView* columnHeader() const;
    QScrollBar* rowScrollBar() const;
    QScrollBar* columnScrollBar() const;
    // In cellArea's coordinates; empty for a hidden or missing cell.
    QRect cellRect(int column, int row) const;
    // Where the cell's button is drawn, in cellArea's coordinates; empty when the cell has none or
    // is not on show.
    QRect cellButtonRect(int column, int row) const;

Q_SIGNALS:
    // A mouse press, of either button, on a data cell.
    void cellClicked(int column, int row);
    void rowDragged(int fromRow, int toRow);
    // The user moved the current cell to a data cell, with the mouse or the keys or by pressing
    // a cell's button. The program's own changes of the current cell are not reported.
    void cellSelected(int column, int row);
    // The user changed a cell: an editor closed with a value, or a box was ticked or cleared.
    void cellEdited(int column, int row);
    void cellButtonClicked(int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* item(int column, int row) const;
    template <typename Write> void writeItem(int column, int row, Write&& write);
    int rowAt(QPoint position) const;
    void clearHeaderTexts();
    bool cellButtonAt(QPoint position, int& column, int& row) const;
    bool pressCellButton(QPoint position);
    void clickCellButton(int column, int row);
    bool onKeyPress(const QKeyEvent& key);
    void onMousePress(QPoint position, Qt::MouseButton button);
    bool onMouseMove(QPoint position);
    void onMouseRelease(QPoint position);
    void endRowDrag();
    void onUserResize(int column, int width);
    void openContextMenu(QPoint position);

    QTableWidget* table_;
    EdgeScroll edgeScroll_;
    QMenu* contextMenu_ = nullptr;
    QSet<int> hiddenList_;
    QHash<int, QStringList> dropDowns_;
    std::function<CellClass(int, int)> cellClassRule_;
    std::function<Qt::Alignment(int, int)> alignmentRule_;
    std::function<bool(int, int)> readOnlyRule_;
    // Above 0 while the table handles the user's mouse or keys.
    int userActs_ = 0;
    int updates_ = 0;
    bool signalsWereBlocked_ = false;
    bool settingWidths_ = false;
    int minimumUserWidth_ = 0;
    bool rowDragEnabled_ = false;
    int pressedRow_ = 0;
    QPoint pressedAt_;
    bool dragging_ = false;
    HeldButton heldButton_;
};

// Holds a grid's update open for the life of the object, however the code that fills it ends.
class GridUpdate final {
public:
    explicit GridUpdate(Grid& grid) : grid_(grid) { grid_.beginUpdate(); }
    ~GridUpdate() { grid_.endUpdate(); }
    GridUpdate(const GridUpdate&) = delete;
    GridUpdate& operator=(const GridUpdate&) = delete;

private:
    Grid& grid_;
};

} // namespace platform
