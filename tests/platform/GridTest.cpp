/*
 * Tests platform::Grid through the griddriver helpers, which click, press, drag and scroll as a
 * user's hand would. Row 0 is the column header, and data rows keep their stored numbers when rows
 * are hidden, so every signal checked reports stored rows. The checks cover hidden rows and clear,
 * nested updates that silence signals, buttons drawn in cells, check boxes, number and drop-down
 * cells, row drags that scroll at the edges, the context menu, column widths, the column layout
 * text, and which keys reach cells out of sight. The fixtures build a shown grid, since the driver
 * works on laid-out cells.
 */
#include "platform/Grid.h"

#include "host/driver/GridDriver.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace {

using platform::CellClass;
using platform::Grid;

// A shown grid of 4 columns whose rows 1 to `dataRows` read "r<row>" in column 1.
class GridTest : public ::testing::Test {
protected:
    // Row 0 is the header, so the row count is one more than the data rows: fill(4) gives 5 rows,
    // the count the first test checks.
    void fill(int dataRows) {
        grid.setRowCount(dataRows + 1);
        for (int row = 1; row <= dataRows; ++row)
            grid.setCell(1, row, QStringLiteral("r%1").arg(row));
        // Resized and shown, the cells are laid out, so cell rectangles, scroll bars and the
        // driver's mouse positions refer to real geometry.
        grid.resize(500, 400);
        grid.show();
    }

    Grid grid{4};
    // The spy is built after the grid it watches and keeps every rowDragged of a test; tests that
    // must drop nothing end by checking it is empty.
    QSignalSpy drops{&grid, &Grid::rowDragged};
};

TEST_F(GridTest, HiddenRowsKeepTheirNumbersAndStayInTheHiddenListUntilAClear) {
    fill(4);
    grid.hideRow(2);
    grid.hideRow(3);
    // Hiding row 0 does nothing: the header stays, as the isRowHidden check below shows.
    grid.hideRow(0);
    EXPECT_EQ(grid.rowCount(), 5);
    // Rows 0, 1 and 4 of the five are on show.
    EXPECT_EQ(grid.shownRowCount(), 3);
    EXPECT_EQ(grid.storedRow(0), 0);
    EXPECT_EQ(grid.storedRow(1), 1);
    // storedRow maps a position among the rows on show to its stored row: positions 0, 1 and 2
    // give 0, 1 and 4, and a position past the last gives -1.
    EXPECT_EQ(grid.storedRow(2), 4);
    EXPECT_EQ(grid.storedRow(3), -1);
    EXPECT_EQ(grid.cell(1, 4), QStringLiteral("r4"));
    EXPECT_FALSE(grid.isRowHidden(0));

    grid.showAllRows();
    EXPECT_EQ(grid.shownRowCount(), 5);
    EXPECT_TRUE(grid.inHiddenList(2) && grid.inHiddenList(3));
    EXPECT_FALSE(grid.inHiddenList(1) || grid.inHiddenList(0));

    grid.hideRow(1);
    grid.setCell(2, 0, QStringLiteral("IFC"));
    grid.setReference(1, 7);
    // A clear empties cells, header texts, references and the hidden list, but keeps the row count
    // of 5.
    grid.clear();
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.shownRowCount(), 5);
    EXPECT_FALSE(grid.inHiddenList(1) || grid.inHiddenList(2));
    EXPECT_EQ(grid.cell(1, 1), QString());
    EXPECT_EQ(grid.cell(2, 0), QString());
    EXPECT_EQ(grid.reference(1), std::nullopt);
}

TEST_F(GridTest, RowZeroIsTheColumnHeader) {
    fill(1);
    grid.setCell(1, 0, QStringLiteral("BC3"));
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("BC3"));
    EXPECT_EQ(grid.columnHeader()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("BC3"));
    EXPECT_EQ(grid.cell(3, 0), QString()) << "an unwritten header is empty, not a number";
    grid.setReference(0, 3);
    // A reference given to the header row is not kept.
    EXPECT_EQ(grid.reference(0), std::nullopt);
}

TEST_F(GridTest, UpdatesNestAndKeepTheGridSilent) {
    fill(2);
    grid.addCellButton(3, 1, QStringLiteral("..."), QSize(30, 20));
    QSignalSpy buttons(&grid, &Grid::cellButtonClicked);
    QSignalSpy selections(&grid, &Grid::cellSelected);

    // Updates nest: after two begins the first end leaves the cell area still not updating, and
    // only the second turns updates back on. While any update is open, pressed buttons and clicked
    // cells report nothing.
    grid.beginUpdate();
    grid.beginUpdate();
    EXPECT_FALSE(grid.cellArea()->updatesEnabled());
    griddriver::pressButton(grid, 3, 1);
    griddriver::click(grid, 1, 2);
    grid.endUpdate();
    griddriver::pressButton(grid, 3, 1);
    EXPECT_FALSE(grid.cellArea()->updatesEnabled());
    grid.endUpdate();
    EXPECT_TRUE(grid.cellArea()->updatesEnabled());
    EXPECT_EQ(buttons.count(), 0);
    EXPECT_EQ(selections.count(), 0);

    griddriver::pressButton(grid, 3, 1);
    griddriver::click(grid, 2, 1);
    ASSERT_EQ(buttons.count(), 1);
    // Signals carry column then row: the button of column 3, row 1 reports {3, 1}.
    EXPECT_EQ(buttons[0], (QList<QVariant>{3, 1}));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections[0], (QList<QVariant>{2, 1}));
}

// The buttons are drawn by the grid, with no widget a row, and answer the mouse and the keys as a
// button widget does: pressed by a release over it, given up by a release elsewhere.
TEST_F(GridTest, ADrawnButtonIsPressedAsAButtonWidgetIs) {
    fill(3);
    grid.addCellButton(3, 2, QStringLiteral("..."), QSize(30, 20));
    EXPECT_TRUE(grid.cellArea()->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(grid.cellButtonText(3, 2), QStringLiteral("..."));
    const QRect button = grid.cellButtonRect(3, 2);
    ASSERT_EQ(button.size(), QSize(30, 20));
    // The button keeps the size asked for and sits centred in its cell; a cell with no button
    // gives an empty rectangle.
    EXPECT_EQ(button.center(), grid.cellRect(3, 2).center());
    EXPECT_TRUE(grid.cellButtonRect(3, 1).isEmpty());

    const QPoint over = button.center();
    // One pixel inside the cell's left edge at the button's height: inside the cell but outside a
    // 30-wide centred button, as asserted before the loop.
    const QPoint beside(grid.cellRect(3, 2).left() + 1, over.y());
    const QPoint away = griddriver::centre(grid, 1, 3);
    using griddriver::send;
    struct Gesture {
        const char* what;
        std::function<void()> act;
        int presses;
        // False where the gesture itself makes the cell current with setCurrentCell, a program
        // move that reports no selection.
        bool madeCurrent = true;
    };
    QWidget* area = grid.cellArea();
    // Each gesture lists how many presses it must report. A double click counts two; the right
    // button, a release away from the button and a press beside it count none; Space presses only
    // the current cell's button, and only while that cell can be seen.
    const Gesture gestures[] = {
        {"a click", [&] { griddriver::pressButton(grid, 3, 2); }, 1},
        {"a release elsewhere",
         [&] {
             send(area, QEvent::MouseButtonPress, over, Qt::LeftButton, Qt::LeftButton);
             send(area, QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton);
             EXPECT_FALSE(grid.cellButtonDown(3, 2)) << "up while the mouse is away";
             // The press was taken by the button, so releasing away from it gives it up with no
             // press.
             send(area, QEvent::MouseButtonRelease, away, Qt::LeftButton, Qt::NoButton);
         },
         0},
        {"out and back",
         [&] {
             send(area, QEvent::MouseButtonPress, over, Qt::LeftButton, Qt::LeftButton);
             EXPECT_TRUE(grid.cellButtonDown(3, 2)) << "down while held";
             send(area, QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton);
             send(area, QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton);
             EXPECT_TRUE(grid.cellButtonDown(3, 2)) << "down again over it";
             send(area, QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
             EXPECT_FALSE(grid.cellButtonDown(3, 2)) << "up once released";
         },
         1},
        {"a double click", [&] { griddriver::doubleClick(grid, 3, 2); }, 2},
        {"the right button",
         [&] {
             send(area, QEvent::MouseButtonPress, over, Qt::RightButton, Qt::RightButton);
             send(area, QEvent::MouseButtonRelease, over, Qt::RightButton, Qt::NoButton);
         },
         0},
        {"a click beside it",
         [&] {
             send(area, QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
             send(area, QEvent::MouseButtonRelease, beside, Qt::LeftButton, Qt::NoButton);
         },
         0},
        {"Space on its cell",
         [&] {
             grid.setCurrentCell(3, 2);
             QTest::keyClick(area->parentWidget(), Qt::Key_Space);
         },
         1, false},
        {"Space on another cell",
         [&] {
             grid.setCurrentCell(3, 1);
             QTest::keyClick(area->parentWidget(), Qt::Key_Space);
         },
         0},
        {"Space on its cell in a column of width 0",
         [&] {
             grid.setColumnWidth(3, 0);
             grid.setCurrentCell(3, 2);
             QTest::keyClick(area->parentWidget(), Qt::Key_Space);
             // The width is set back after the key, so the gestures that follow find the button as
             // before; the hidden row below is shown again likewise.
             grid.setColumnWidth(3, 100);
         },
         0},
        {"Space on its cell in a hidden row",
         [&] {
             grid.hideRow(2);
             grid.setCurrentCell(3, 2);
             QTest::keyClick(area->parentWidget(), Qt::Key_Space);
             grid.showAllRows();
         },
         0},
    };
    ASSERT_FALSE(button.contains(beside));
    for (const Gesture& gesture : gestures) {
        QSignalSpy presses(&grid, &Grid::cellButtonClicked);
        QSignalSpy selections(&grid, &Grid::cellSelected);
        // Every gesture starts from cell (1, 1), so a press that moves the current cell to the
        // button's shows as a selection.
        grid.setCurrentCell(1, 1);
        gesture.act();
        EXPECT_EQ(presses.count(), gesture.presses) << gesture.what;
        for (const QList<QVariant>& pressed : presses) {
            EXPECT_EQ(pressed, (QList<QVariant>{3, 2})) << gesture.what;
        }
        if (gesture.presses > 0 && gesture.madeCurrent) {
            // selections.value(0) is the first selection reported: the press makes the button's
            // own cell current.
            EXPECT_EQ(selections.value(0), (QList<QVariant>{3, 2}))
                << gesture.what << ": its cell is made current";
        }
        EXPECT_EQ(grid.cellArea()->findChild<QLineEdit*>(), nullptr) << gesture.what << ": no typing over it";
    }
}

// A hand scrolls to a button out of sight, below or above the rows in view or beside the columns,
// before pressing it. One it cannot bring into view is not pressed, and the scrolling ends: a
// column of width 0, a hidden row, a column wider than the cell area.
TEST_F(GridTest, AButtonOutOfSightIsScrolledToAndPressedOrGivenUp) {
    // Forty rows leave row 38 below the rows in view; the assertion in the loop checks that each
    // case starts out of sight.
    fill(40);
    QScrollBar& rows = *grid.rowScrollBar();
    QScrollBar& columns = *grid.columnScrollBar();
    struct Case {
        const char* what;
        int column;
        int row;
        std::function<void()> arrange;
        bool pressed;
    };
    const Case cases[] = {
        {"below the rows in view", 3, 38, [] {}, true},
        {"beside the columns in view", 3, 10, [&] { grid.setColumnWidth(2, 600); }, true},
        {"below and beside", 3, 38, [&] { grid.setColumnWidth(2, 600); }, true},
        {"above and before", 1, 2,
         [&] {
             grid.setColumnWidth(2, 600);
             // Scrolled to the far end both ways, the button of (1, 2) lies above and before the
             // view.
             rows.setValue(rows.maximum());
             columns.setValue(columns.maximum());
         },
         true},
        {"in a column of width 0", 3, 10, [&] { grid.setColumnWidth(3, 0); }, false},
        {"in a hidden row", 3, 38, [&] { grid.hideRow(38); }, false},
        {"in a column wider than the cell area", 3, 10, [&] { grid.setColumnWidth(3, 2000); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A clear removes the button and the hidden row of the case before, and widths and scroll
        // positions are set back, so each case starts from one layout.
        grid.clear();
        for (int column = 0; column < grid.columnCount(); ++column)
            grid.setColumnWidth(column, 100);
        rows.setValue(0);
        columns.setValue(0);
        grid.addCellButton(c.column, c.row, QStringLiteral("..."), QSize(30, 20));
        c.arrange();
        QSignalSpy presses(&grid, &Grid::cellButtonClicked);
        ASSERT_FALSE(griddriver::inView(grid, c.column, c.row)) << "out of sight to begin with";
        // pressButton returns whether the button was pressed; for one given up, the check after it
        // asks that its cell is still not in view.
        EXPECT_EQ(griddriver::pressButton(grid, c.column, c.row), c.pressed);
        EXPECT_EQ(griddriver::inView(grid, c.column, c.row), c.pressed);
        ASSERT_EQ(presses.count(), c.pressed ? 1 : 0);
        if (c.pressed) {
            EXPECT_EQ(presses[0], (QList<QVariant>{c.column, c.row}));
        }
    }
}

// Held down, the button is drawn sunk; a column out of sight draws none over its neighbour.
TEST_F(GridTest, ADrawnButtonShowsWhenItIsHeldAndNotInAColumnOfWidthZero) {
    fill(2);
    grid.addCellButton(2, 1, QStringLiteral("..."), QSize(30, 20));
    const QPoint over = grid.cellButtonRect(2, 1).center();
    // The button is pressed once first, so the grabs that follow share the current cell and differ
    // only in whether the button is held.
    griddriver::pressButton(grid, 2, 1);
    const QImage raised = grid.cellArea()->grab().toImage();
    griddriver::send(grid.cellArea(), QEvent::MouseButtonPress, over, Qt::LeftButton, Qt::LeftButton);
    EXPECT_NE(grid.cellArea()->grab().toImage(), raised);
    griddriver::send(grid.cellArea(), QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grid.cellArea()->grab().toImage(), raised);

    grid.setColumnWidth(2, 0);
    // With column 2 at width 0, the grid with its button is grabbed, then a grid refilled without
    // any button; equal images mean the button of a 0-wide column draws nothing.
    const QImage without = grid.cellArea()->grab().toImage();
    grid.clear();
    fill(2);
    grid.setColumnWidth(2, 0);
    EXPECT_EQ(grid.cellArea()->grab().toImage(), without);
}

// A held button whose release never comes to the grid, because it lost the mouse first, is let go
// unpressed, drawn up, and the next click is a click: the box under it is ticked.
TEST_F(GridTest, AHeldButtonIsLetGoWhenTheGridLosesTheMouseAndTheNextClickIsAClick) {
    fill(3);
    grid.setCellClassRule(
        [](int column, int) { return column == 2 ? CellClass::CheckBox : CellClass::Text; });
    grid.addCellButton(3, 1, QStringLiteral("..."), QSize(30, 20));
    grid.addCellButton(3, 2, QStringLiteral("..."), QSize(30, 20));
    QWidget* table = grid.cellArea()->parentWidget();
    // A line edit made a child of the grid takes the focus in one loss; other, a window of its
    // own, is made active in another.
    QLineEdit elsewhere(&grid);
    QDialog modal(&grid);
    modal.setModal(true);
    QWidget other;
    // Only the button of row 2 opens the modal dialog, and events are processed while it is shown,
    // so the grid loses the mouse in the middle of the press held on row 1.
    QObject::connect(&grid, &Grid::cellButtonClicked, &grid, [&](int, int row) {
        if (row != 2)
            return;
        modal.show();
        QApplication::processEvents();
        modal.hide();
    });
    elsewhere.show();
    // Every loss and every check starts from one state: the table shown again after the loss that
    // hides it, the window active and the table focused. Activation arrives later, so the focus is
    // waited for.
    const auto reactivate = [&] {
        table->show();
        grid.activateWindow();
        table->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == table; }));
    };
    struct Loss {
        const char* what;
        std::function<void()> lose;
        int presses = 0;
    };
    const Loss losses[] = {
        {"a modal window opened by Space on another button",
         [&] {
             grid.setCurrentCell(3, 2);
             QTest::keyClick(table, Qt::Key_Space);
         },
         1},
        {"a popup",
         [&] {
             QMenu popup;
             popup.addAction(QStringLiteral("Copiar"));
             popup.popup(grid.mapToGlobal(QPoint(10, 10)));
             QApplication::processEvents();
             popup.hide();
         }},
        {"the focus moved to another control", [&] { elsewhere.setFocus(); }},
        {"another window made active",
         [&] {
             other.show();
             other.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
             other.hide();
         }},
        {"the grid's table hidden, as a page turned hides it", [&] { table->hide(); }},
        {"the grid disabled",
         [&] {
             grid.setEnabled(false);
             grid.setEnabled(true);
         }},
    };
    const QPoint over = grid.cellButtonRect(3, 1).center();
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.what);
        reactivate();
        // Unticked first, so a tick after the loss can come only from the next click.
        grid.setChecked(2, 1, false);
        QSignalSpy presses(&grid, &Grid::cellButtonClicked);
        griddriver::send(grid.cellArea(), QEvent::MouseButtonPress, over, Qt::LeftButton, Qt::LeftButton);
        // The press is held: no release is sent before the loss.
        ASSERT_TRUE(grid.cellButtonDown(3, 1));
        loss.lose();
        EXPECT_FALSE(grid.cellButtonDown(3, 1)) << "drawn up";
        reactivate();
        griddriver::click(grid, 2, 1);
        EXPECT_TRUE(grid.checked(2, 1)) << "the next click ticks the box";
        // The only press counted is the one Space gave the button of row 2; the held button of row
        // 1 reports none.
        ASSERT_EQ(presses.count(), loss.presses);
        if (loss.presses > 0) {
            EXPECT_EQ(presses[0], (QList<QVariant>{3, 2})) << "only the button Space pressed";
        }

        // A row dragged when the grid loses the mouse is given up: the next release drops nothing.
        reactivate();
        grid.setRowDragEnabled(true);
        // The drag begun on row 1 is lost before its release over row 3.
        griddriver::startDrag(grid, 1, 1);
        loss.lose();
        reactivate();
        griddriver::release(grid, griddriver::centre(grid, 1, 3));
        EXPECT_TRUE(drops.isEmpty()) << "dropped";
        // Dragging is switched off again so the next loss starts from a plain press.
        grid.setRowDragEnabled(false);
    }
}

// A handler of the current cell must run for what the user does only: the program fills and
// empties grids while a cell is current.
TEST_F(GridTest, OnlyTheUsersMovesOfTheCurrentCellAreReportedAndAButtonMovesItFirst) {
    fill(4);
    grid.addCellButton(3, 4, QStringLiteral("..."), QSize(30, 20));
    QStringList hechos;
    QObject::connect(&grid, &Grid::cellSelected, &grid, [&](int column, int row) {
        hechos.append(QStringLiteral("select %1,%2").arg(column).arg(row));
    });
    QObject::connect(&grid, &Grid::cellButtonClicked, &grid, [&](int column, int row) {
        hechos.append(QStringLiteral("button %1,%2").arg(column).arg(row));
    });

    // The click on (1, 3) and Key_Up give the first two selections; hiding the current row,
    // changing the row count and the clear report nothing.
    griddriver::click(grid, 1, 3);
    QTest::keyClick(grid.cellArea()->parentWidget(), Qt::Key_Up);
    grid.hideRow(2);
    grid.setRowCount(2);
    grid.setRowCount(5);
    grid.clear();
    EXPECT_FALSE(griddriver::pressButton(grid, 3, 4)) << "a clear keeps no button";
    grid.addCellButton(3, 4, QStringLiteral("..."), QSize(30, 20));
    // The button moves the current cell to its own before it reports the press: select 3,4, then
    // button 3,4.
    ASSERT_TRUE(griddriver::pressButton(grid, 3, 4));
    // Column 2 has no button: the press fails and reports no selection.
    EXPECT_FALSE(griddriver::pressButton(grid, 2, 4));
    // A program move to (2, 4) is not reported, but the key pressed from it is: Up lands on (2,
    // 3).
    grid.setCurrentCell(2, 4);
    QTest::keyClick(grid.cellArea()->parentWidget(), Qt::Key_Up);
    EXPECT_EQ(hechos, (QStringList{QStringLiteral("select 1,3"), QStringLiteral("select 1,2"),
                                   QStringLiteral("select 3,4"), QStringLiteral("button 3,4"),
                                   QStringLiteral("select 2,3")}));
}

TEST_F(GridTest, CheckBoxesTickOnAClickAnywhereInTheCellUnlessReadOnly) {
    fill(3);
    grid.setCellClassRule(
        [](int column, int) { return column == 2 ? CellClass::CheckBox : CellClass::Text; });
    // Row 3 is read-only and box (2, 2) starts ticked, so the three clicks tick, untick and leave
    // alone.
    grid.setReadOnlyRule([](int, int row) { return row == 3; });
    grid.setChecked(2, 2, true);
    QSignalSpy edits(&grid, &Grid::cellEdited);

    for (int row = 1; row <= 3; ++row)
        griddriver::click(grid, 2, row);
    griddriver::click(grid, 1, 1);

    EXPECT_TRUE(grid.checked(2, 1));
    EXPECT_FALSE(grid.checked(2, 2));
    EXPECT_FALSE(grid.checked(2, 3)) << "read-only";
    EXPECT_FALSE(grid.checked(1, 1)) << "a text cell has no box";
    // Two edits, one for each box that changed; the click on text cell (1, 1) and the read-only
    // box report none.
    ASSERT_EQ(edits.count(), 2);
    EXPECT_EQ(edits[1], (QList<QVariant>{2, 2}));
    // A tick is not kept as cell text.
    EXPECT_EQ(grid.cell(2, 1), QString());
}

// A column put out of sight by width 0 showed its check boxes over the next column.
TEST_F(GridTest, ACheckBoxColumnOfWidthZeroShowsNothing) {
    fill(2);
    grid.setChecked(2, 1, true);
    grid.setColumnWidth(2, 0);
    // The same grab with column 2 as boxes and as text: equal images mean the ticked box of width
    // 0 draws nothing.
    const auto image = [this](CellClass kind) {
        grid.setCellClassRule([kind](int column, int) { return column == 2 ? kind : CellClass::Text; });
        return grid.cellArea()->grab().toImage();
    };
    EXPECT_EQ(image(CellClass::CheckBox), image(CellClass::Text));
}

// A grid of cells out of sight: columns 0, 2 and 6 of width 0 and column 4 hidden leave 1, 3 and 5 on
// show; hidden rows 1, 4 and 6 leave 2, 3 and 5. The text columns 0, 1 and 5 read "c<column>,<row>",
// the others hold boxes; the grid has the focus, and keys go to it as the keyboard sends them.
class GridOutOfSightTest : public ::testing::Test {
protected:
    using Cell = std::pair<int, int>; // column, row

    GridOutOfSightTest() {
        grid.setRowCount(7);
        grid.setCellClassRule([](int column, int) {
            return column == 0 || column == 1 || column == 5 ? CellClass::Text : CellClass::CheckBox;
        });
        for (int row = 1; row <= 6; ++row) {
            for (const int column : {0, 1, 5})
                grid.setCell(column, row, text(column, row));
        }
        for (int column = 0; column < grid.columnCount(); ++column)
            grid.setColumnWidth(column, column == 0 || column == 2 || column == 6 ? 0 : 100);
        // Column 4 is hidden through the table view itself, not by width, so the cases can tell a
        // hidden column from one of width 0.
        table()->setColumnHidden(4, true);
        for (const int row : {1, 4, 6})
            grid.hideRow(row);
        grid.resize(500, 400);
        grid.show();
        grid.activateWindow();
        table()->setFocus();
        // Activation and focus arrive later, so the constructor waits until the table has the
        // focus the keys go to.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == table(); }));
        QObject::connect(&grid, &Grid::cellSelected, &grid, [this](int column, int row) {
            current = {column, row};
        });
    }

    static QString text(int column, int row) { return QStringLiteral("c%1,%2").arg(column).arg(row); }
    QTableView* table() const { return qobject_cast<QTableView*>(grid.cellArea()->parentWidget()); }
    // A program move is not reported, so start sets current by hand to match the cell made
    // current.
    void start(Cell cell) {
        grid.setCurrentCell(cell.first, cell.second);
        current = cell;
    }
    void press(QKeyCombination key) {
        // To whatever has the focus by then, as the keyboard sends it: an editor F2 opened takes the
        // keys that follow.
        QTest::keyClick(grid.windowHandle(), key.key(), key.keyboardModifiers());
        // Events queued by the key are handled before the next key or check.
        QApplication::processEvents();
    }

    Grid grid{7};
    // The current cell as the user's moves report it.
    Cell current;
};

// Qt's keys pass over hidden columns and rows only: they reached the boxes of a column of width 0,
// current though unseen, and Space ticked one that the grid gives no sign of.
TEST_F(GridOutOfSightTest, KeysMoveTheCurrentCellOverCellsOutOfSightAsOverHiddenOnes) {
    const QKeyCombination right(Qt::Key_Right), left(Qt::Key_Left), tab(Qt::Key_Tab),
        backtab(Qt::ShiftModifier, Qt::Key_Backtab), home(Qt::Key_Home), end(Qt::Key_End), up(Qt::Key_Up),
        down(Qt::Key_Down), pageUp(Qt::Key_PageUp), pageDown(Qt::Key_PageDown);
    struct Case {
        const char* what;
        Cell from;
        QList<QKeyCombination> keys;
        Cell to;
        bool columnsMoved = false; // column 5 placed before column 3
        bool rightToLeft = false;
    };
    // On show are columns 1, 3 and 5 and rows 2, 3 and 5, so Ctrl+Home lands on (1, 2), Ctrl+End
    // on (5, 5), and Tab from (5, 3) skips hidden row 4 to (1, 5). With column 5 moved before 3
    // the screen order is 1, 5, 3; from right to left, Right goes to the column shown to its left,
    // 5 to 3.
    const Case cases[] = {
        {"Right over a column of width 0", {1, 2}, {right}, {3, 2}},
        {"Right over a hidden column", {3, 2}, {right}, {5, 2}},
        {"Right at the last column on show", {5, 2}, {right}, {5, 2}},
        {"Right ten times", {1, 2}, QList<QKeyCombination>(10, right), {5, 2}},
        {"Left over both", {5, 2}, {left, left}, {1, 2}},
        {"Left at the first column on show", {1, 2}, {left}, {1, 2}},
        {"Home", {5, 3}, {home}, {1, 3}},
        {"End", {1, 3}, {end}, {5, 3}},
        {"Ctrl+Home", {5, 5}, {Qt::ControlModifier | Qt::Key_Home}, {1, 2}},
        {"Ctrl+End", {1, 2}, {Qt::ControlModifier | Qt::Key_End}, {5, 5}},
        {"Tab along a row", {1, 2}, {tab, tab}, {5, 2}},
        {"Tab from a row's end to the next row on show", {5, 3}, {tab}, {1, 5}},
        {"Tab from the last cell round to the first", {5, 5}, {tab}, {1, 2}},
        {"Backtab along a row", {5, 2}, {backtab}, {3, 2}},
        {"Backtab from a row's start to the row before on show", {1, 5}, {backtab}, {5, 3}},
        {"Backtab from the first cell round to the last", {1, 2}, {backtab}, {5, 5}},
        {"Down over a hidden row", {3, 3}, {down}, {3, 5}},
        {"Up at the first row on show", {3, 2}, {up}, {3, 2}},
        {"PgDown", {3, 2}, {pageDown}, {3, 5}},
        {"PgUp", {3, 5}, {pageUp}, {3, 2}},
        {"Right from a cell of width 0 the program made current", {2, 2}, {right}, {3, 2}},
        {"Left from a cell of width 0 the program made current", {6, 3}, {left}, {5, 3}},
        {"Right in the order on the screen", {1, 2}, {right, right}, {3, 2}, true},
        {"End in the order on the screen", {1, 3}, {end}, {3, 3}, true},
        {"Tab in the order on the screen", {3, 2}, {tab}, {1, 3}, true},
        {"Right from right to left", {5, 2}, {right}, {3, 2}, false, true},
        {"Left from right to left", {1, 2}, {left, left}, {5, 2}, false, true},
    };
    QHeaderView* header = grid.columnHeader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the grid, so each puts column 5 back at its place unless it wants it
        // moved to position 3, and sets the direction it needs.
        header->moveSection(header->visualIndex(5), c.columnsMoved ? 3 : 5);
        grid.setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        start(c.from);
        for (const QKeyCombination key : c.keys) {
            press(key);
            // Every key, not only the last, must land on a cell with a non-empty rectangle.
            EXPECT_FALSE(grid.cellRect(current.first, current.second).isEmpty())
                << "landed out of sight on " << current.first << "," << current.second;
        }
        EXPECT_EQ(current, c.to);
    }
}

// Space, F2 and the keys typed after it reach the current cell wherever it is: out of sight they
// change nothing, and on show the same keys tick the box or type into the cell.
TEST_F(GridOutOfSightTest, KeysChangeNoCellOutOfSight) {
    struct Case {
        const char* what;
        Cell cell;
        bool changes;
    };
    const Case cases[] = {
        {"a box of width 0", {2, 2}, false},
        {"the last column's box, of width 0", {6, 3}, false},
        {"a box of a hidden column", {4, 2}, false},
        {"a box of a hidden row", {3, 4}, false},
        {"a text of width 0", {0, 2}, false},
        {"a text of a hidden row", {1, 4}, false},
        {"a box on show", {3, 2}, true},
        {"a text on show", {1, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [column, row] = c.cell;
        // Whether the cell is a box decides what a change must look like: a tick for a box, the
        // text "x" typed after F2 for a text cell.
        const bool box = grid.cellClass(column, row) == CellClass::CheckBox;
        const QString before = grid.cell(column, row);
        QSignalSpy edits(&grid, &Grid::cellEdited);
        // The keys go to whatever has the focus; with the focus elsewhere an out-of-sight case
        // would pass without reaching the grid.
        ASSERT_EQ(QApplication::focusWidget(), table()) << "the keys reach the grid";
        start(c.cell);
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Space), QKeyCombination(Qt::Key_F2),
                                          QKeyCombination(Qt::Key_X), QKeyCombination(Qt::Key_Return)})
            press(key);
        EXPECT_EQ(grid.checked(column, row), box && c.changes);
        EXPECT_EQ(grid.cell(column, row), !box && c.changes ? QStringLiteral("x") : before);
        EXPECT_EQ(edits.count(), c.changes ? 1 : 0);
        EXPECT_EQ(grid.cellArea()->findChild<QLineEdit*>(), nullptr) << "no editor left open";
    }
}

TEST_F(GridTest, ANumberCellKeepsItsValueUntilItsTextChanges) {
    fill(3);
    grid.setNumber(2, 1, 1234.5678, QStringLiteral("1234.568"));
    grid.setNumber(2, 2, 0.1, QStringLiteral("0.1"));
    // Row 2's number is replaced by the program's text "0.2", row 3's by the user's "8"; row 1,
    // hidden, keeps 1234.5678.
    grid.setNumber(2, 3, 7.25, QStringLiteral("7.25"));
    grid.setCell(2, 2, QStringLiteral("0.2"));
    grid.hideRow(1);

    // The user edits the number of row 3, shown second.
    QSignalSpy edits(&grid, &Grid::cellEdited);
    griddriver::doubleClick(grid, 2, 3);
    auto* editor = grid.cellArea()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("8"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits on a queued call

    EXPECT_EQ(grid.keptNumber(2, 1), 1234.5678);
    EXPECT_EQ(grid.keptNumber(2, 2), std::nullopt) << "the program wrote another text";
    EXPECT_EQ(grid.keptNumber(2, 3), std::nullopt) << "the user wrote another text";
    EXPECT_EQ(grid.cell(2, 3), QStringLiteral("8"));
    // A cell never given a number keeps none.
    EXPECT_EQ(grid.keptNumber(1, 1), std::nullopt);
    ASSERT_EQ(edits.count(), 1);
    // The edit is reported by stored row, 3, not by its position among the rows on show.
    EXPECT_EQ(edits[0], (QList<QVariant>{2, 3}));
}

TEST_F(GridTest, ADropDownColumnIsEditedByChoosingAnItemAndReadOnlyCellsOpenNoEditor) {
    fill(2);
    const QStringList units{QStringLiteral("Ud"), QStringLiteral("m"), QStringLiteral("m2")};
    grid.setColumnDropDown(2, units);
    grid.setReadOnlyRule([](int column, int) { return column == 1; });
    grid.setCell(2, 1, QStringLiteral("m"));

    griddriver::doubleClick(grid, 1, 1);
    EXPECT_EQ(grid.cellArea()->findChild<QLineEdit*>(), nullptr);

    griddriver::doubleClick(grid, 2, 1);
    auto* list = grid.cellArea()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), QStringLiteral("m2"));
    // The list opens on the item matching the cell's text, "m" at index 1.
    EXPECT_EQ(list->currentText(), QStringLiteral("m"));
    list->setCurrentIndex(2);
    QTest::keyClick(list, Qt::Key_Return);
    // The choice is committed once queued events run, as for the line editor.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("m2"));
}

TEST_F(GridTest, ARowDragReportsStoredRowsAndMovesNothing) {
    fill(5);
    grid.hideRow(2);
    QSignalSpy clicks(&grid, &Grid::cellClicked);
    grid.setRowDragEnabled(true);

    // With row 2 hidden, row 3 is shown second and row 5 fourth, yet the drop reports stored rows
    // {3, 5}; the cells stay where they were, as the grid moves none itself.
    griddriver::dragRow(grid, 1, 3, 5);
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0], (QList<QVariant>{3, 5}));
    EXPECT_EQ(grid.cell(1, 3), QStringLiteral("r3"));
    EXPECT_EQ(grid.cell(1, 5), QStringLiteral("r5"));
    // Later clicks are not counted on; the first one is the press on (1, 3).
    ASSERT_GE(clicks.count(), 1);
    EXPECT_EQ(clicks[0], (QList<QVariant>{1, 3})) << "the press that starts the drag is a click";
}

TEST_F(GridTest, ADropAnywhereButOnAnotherRowReportsNothing) {
    fill(3);
    grid.setRowDragEnabled(true);
    // Drop points: three pixels below the centre of the dragged row itself, above the cell area
    // over the header, right of the cell area, and two pixels above its bottom, below the last of
    // only three rows.
    const QPoint ownRow = griddriver::centre(grid, 1, 2) + QPoint(0, 3);
    const QPoint header(griddriver::centre(grid, 1, 1).x(), -5);
    const QPoint outside(grid.cellArea()->width() + 20, griddriver::centre(grid, 1, 3).y());
    const QPoint belowTheRows(griddriver::centre(grid, 1, 3).x(), grid.cellArea()->height() - 2);
    for (const QPoint& to : {ownRow, header, outside, belowTheRows})
        griddriver::drag(grid, 1, 2, to);
    EXPECT_TRUE(drops.isEmpty());

    griddriver::dragRow(grid, 1, 2, 1);
    EXPECT_EQ(drops.size(), 1) << "a drag given up leaves later drags working";
}

TEST_F(GridTest, DraggingIsDecidedByTheClickHandlerOfThePressItself) {
    fill(3);
    // The click handler turns dragging on or off for the very press that emitted it, so a press in
    // column 2 starts no drag and one in column 1 does.
    QObject::connect(&grid, &Grid::cellClicked, &grid,
                     [this](int column, int) { grid.setRowDragEnabled(column == 1); });
    griddriver::dragRow(grid, 2, 1, 3);
    EXPECT_TRUE(drops.isEmpty());
    griddriver::dragRow(grid, 1, 1, 3);
    EXPECT_EQ(drops.size(), 1);
}

// On a long list the row to drop on is often out of sight: held at the edge that row lies beyond,
// the drag scrolls to it, and the drop reports stored rows past a hidden one.
TEST_F(GridTest, ADragHeldAtAnEdgeScrollsToARowOutOfSightAndDropsOnIt) {
    struct Case {
        const char* what;
        bool fromTheEnd;
        int fromRow;
        int toRow;
    };
    // Down starts with the rows scrolled to the top and up with them scrolled to the end; hidden
    // row 12 lies between, so stored rows differ from positions on show.
    const Case cases[] = {
        {"down", false, 2, 22},
        {"up", true, 23, 3},
    };
    fill(24);
    grid.hideRow(12);
    grid.setRowDragEnabled(true);
    QScrollBar* rows = grid.rowScrollBar();
    for (const Case& c : cases) {
        // Cleared so each case counts only its own drop.
        drops.clear();
        rows->setValue(c.fromTheEnd ? rows->maximum() : 0);
        ASSERT_FALSE(griddriver::inView(grid, 1, c.toRow)) << c.what;
        EXPECT_TRUE(griddriver::dragRow(grid, 1, c.fromRow, c.toRow)) << c.what;
        ASSERT_EQ(drops.size(), 1) << c.what;
        EXPECT_EQ(drops[0], (QList<QVariant>{c.fromRow, c.toRow})) << c.what;
    }
}

// A hand that overshoots onto the header or below the grid still means to scroll; off to the side
// or away from the edges it does not.
TEST_F(GridTest, AHeldDragScrollsOnlyNearOrPastTheTopOrBottomEdge) {
    fill(40);
    grid.setRowDragEnabled(true);
    QScrollBar* rows = grid.rowScrollBar();
    const int x = griddriver::centre(grid, 1, 1).x();
    const int height = grid.cellArea()->height();
    struct Case {
        const char* what;
        QPoint held;
        int direction;
    };
    const Case cases[] = {
        {"at the top edge", griddriver::edge(grid, 1, false), -1},
        {"over the header", {x, -10}, -1},
        {"at the bottom edge", griddriver::edge(grid, 1, true), 1},
        {"below the grid", {x, height + 30}, 1},
        {"in the middle", {x, height / 2}, 0},
        {"beside the bottom edge", {grid.cellArea()->width() + 10, height - 2}, 0},
    };
    rows->setValue(rows->maximum() / 2);
    // The rows start halfway down, so they can scroll either way.
    const int start = rows->value();
    int pressed = 1;
    // The press goes on a row a few below the first in view, so only the held position decides
    // whether the rows scroll.
    while (!griddriver::inView(grid, 1, pressed))
        ++pressed;
    pressed += 3; // clear of the top edge
    for (const Case& c : cases) {
        rows->setValue(start);
        // The sign of the scroll: 1 down, -1 up, 0 still, compared with the case's direction.
        const auto moved = [&] { return (rows->value() > start) - (rows->value() < start); };
        griddriver::startDrag(grid, 1, pressed);
        griddriver::moveHeld(grid, c.held);
        // Still rows are given several steps' time; moving ones as long as a loaded machine needs.
        std::ignore = QTest::qWaitFor([&] { return moved() != 0; }, c.direction == 0 ? 300 : 2000);
        EXPECT_EQ(moved(), c.direction) << c.what;
        // Released over the header, where a drop reports nothing, so drops stays empty.
        griddriver::release(grid, {x, -10});
    }
    EXPECT_TRUE(drops.isEmpty());
}

// A row thousands of rows away was a long wait at a row a tick: each tick scrolls a row further than
// the last, up to a page held at the edge, and further still the farther past the edge the hand is.
TEST_F(GridTest, AHeldDragScrollsFasterTheLongerAndTheFartherPastTheEdgeItIsHeld) {
    fill(400);
    grid.setRowDragEnabled(true);
    QScrollBar* rows = grid.rowScrollBar();
    const int page = rows->pageStep();
    const QPoint bottom = griddriver::edge(grid, 1, true);
    // The rows each tick scrolled until the last row came into view.
    const auto steps = [&](int pastEdge) {
        rows->setValue(0);
        QList<int> made;
        int last = 0;
        // Each valueChanged adds the rows moved since the last; the lambda captures made and last
        // by reference, so the connection is cut before they go out of scope.
        const QMetaObject::Connection counting =
            QObject::connect(rows, &QScrollBar::valueChanged, [&](int value) {
                made.append(value - last);
                last = value;
            });
        griddriver::startDrag(grid, 1, 2);
        griddriver::moveHeld(grid, bottom + QPoint(0, pastEdge));
        // The drag runs until the last row is in view, up to 20 seconds, and is released over the
        // header so nothing drops.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows->value() == rows->maximum(); }, 20000)) << pastEdge;
        griddriver::release(grid, {bottom.x(), -10});
        QObject::disconnect(counting);
        return made;
    };

    const QList<int> atTheEdge = steps(0);
    ASSERT_GT(atTheEdge.size(), 2);
    EXPECT_EQ(atTheEdge.mid(0, 3), (QList<int>{1, 2, 3})) << "the first steps are small";
    EXPECT_EQ(*std::max_element(atTheEdge.begin(), atTheEdge.end()), page) << "a page a tick at most";
    // Ending in fewer than 400 / (page / 2) ticks means the ticks average more than half a page:
    // with a page of 20 rows, under 40 ticks.
    EXPECT_LT(atTheEdge.size(), 400 / (page / 2)) << "faster than a row a tick";

    const QList<int> wellPast = steps(100);
    // A hundred pixels past the edge, a tick goes beyond a page and the end comes in fewer ticks.
    EXPECT_GT(*std::max_element(wellPast.begin(), wellPast.end()), page);
    EXPECT_LT(wellPast.size(), atTheEdge.size());
    EXPECT_TRUE(drops.isEmpty());
}

TEST_F(GridTest, TheRowsStopScrollingWhenTheDragLeavesTheEdgeOrIsDropped) {
    fill(40);
    grid.setRowDragEnabled(true);
    const QScrollBar* rows = grid.rowScrollBar();
    const QPoint bottom = griddriver::edge(grid, 1, true);
    // scrollsOn waits up to two seconds for the rows to move down; standsStill watches them for
    // 300 ms and expects no move.
    const auto scrollsOn = [&] {
        const int before = rows->value();
        return QTest::qWaitFor([&] { return rows->value() > before; }, 2000);
    };
    const auto standsStill = [&] {
        const int before = rows->value();
        QTest::qWait(300);
        return rows->value() == before;
    };

    griddriver::startDrag(grid, 1, 2);
    griddriver::moveHeld(grid, bottom);
    ASSERT_TRUE(scrollsOn());
    // Held forty pixels below row 2's centre, away from both edges.
    griddriver::moveHeld(grid, griddriver::centre(grid, 1, 2) + QPoint(0, 40));
    EXPECT_TRUE(standsStill()) << "moved away from the edge";
    griddriver::moveHeld(grid, bottom);
    ASSERT_TRUE(scrollsOn()) << "back at the edge";
    // A release at the bottom edge drops on a row, the one drop counted below.
    griddriver::release(grid, bottom);
    EXPECT_TRUE(standsStill()) << "dropped";
    EXPECT_EQ(drops.size(), 1);
}

TEST_F(GridTest, TheMenuOpensOnARightClickAfterTheClickIsReported) {
    fill(2);
    QMenu menu;
    grid.setContextMenu(&menu);
    QList<QList<QVariant>> seenWhenOpening;
    QSignalSpy clicks(&grid, &Grid::cellClicked);
    // The slot copies the clicks seen as the menu is about to show: one for (2, 2) means the click
    // was reported first.
    QObject::connect(&menu, &QMenu::aboutToShow, &grid, [&] { seenWhenOpening = clicks; });
    griddriver::rightClick(grid, 2, 2);
    ASSERT_EQ(seenWhenOpening.size(), 1);
    EXPECT_EQ(seenWhenOpening[0], (QList<QVariant>{2, 2}));
    menu.hide();
}

TEST_F(GridTest, TheUsersBorderDragStopsAtTheFloorButTheProgramMaySetLess) {
    fill(1);
    grid.setMinimumUserWidth(30);
    grid.setColumnWidth(0, 100);
    grid.setColumnWidth(1, 0);
    grid.setColumnWidth(2, 1);
    EXPECT_EQ(grid.columnWidth(1), 0);
    EXPECT_EQ(grid.columnWidth(2), 1);

    // A user's drag to 10 pixels stops at 30; one to 80 goes through.
    griddriver::dragColumnBorder(grid, 0, 10);
    EXPECT_EQ(grid.columnWidth(0), 30);
    griddriver::dragColumnBorder(grid, 0, 80);
    EXPECT_EQ(grid.columnWidth(0), 80);
    EXPECT_EQ(grid.columnHeader()->sectionResizeMode(1), QHeaderView::Fixed)
        << "a 0-wide column cannot be grown";
    // A column of width 1 stays resizable by the user, unlike one of width 0.
    EXPECT_EQ(grid.columnHeader()->sectionResizeMode(2), QHeaderView::Interactive);
    EXPECT_EQ(grid.columnWidth(1), 0);
    EXPECT_EQ(grid.columnWidth(2), 1);
}

TEST_F(GridTest, TheColumnLayoutTextGoesOutAndComesBack) {
    const QList<int> widths{32, 0, 1, 230};
    for (int column = 0; column < 4; ++column)
        grid.setColumnWidth(column, widths[column]);
    // The text is the column count, the widths, the column order on screen and one flag per
    // column, parts split by "#" and values by ",".
    EXPECT_EQ(grid.columnLayout(), QStringLiteral("4#32,0,1,230#0,1,2,3#1,1,1,1"));

    Grid other(4);
    // Order 3,0,1,2 puts column 3 first on screen, and width 0 makes column 1 fixed in the other
    // grid too.
    ASSERT_TRUE(other.applyColumnLayout(QStringLiteral("4#32,0,1,230#3,0,1,2#1,1,1,1")));
    EXPECT_EQ(other.columnLayout(), QStringLiteral("4#32,0,1,230#3,0,1,2#1,1,1,1"));
    EXPECT_EQ(other.columnHeader()->visualIndex(3), 0);
    EXPECT_EQ(other.columnHeader()->sectionResizeMode(1), QHeaderView::Fixed);
}

TEST_F(GridTest, ALayoutTextThatDoesNotFitChangesNothing) {
    const char* texts[] = {
        "",
        "3#10,10,10#0,1,2#1,1,1",             // another column count
        "4#10,10,10#0,1,2,3#1,1,1,1",         // a width missing
        "4#10,-5,10,10#0,1,2,3#1,1,1,1",      // a negative width
        "4#10,1.5,10,10#0,1,2,3#1,1,1,1",     // a width that is not whole
        "4#10,x,10,10#0,1,2,3#1,1,1,1",       // not a number
        "4#10, 10,10,10#0,1,2,3#1,1,1,1",     // a blank
        "4#10,10,10,10#0,1,1,3#1,1,1,1",      // a column twice in the order
        "4#10,10,10,10#0,1,2,4#1,1,1,1",      // a column the grid does not have
        "4#10,10,10,10#0,1,2,3#1,0,1,1",      // a hidden column
        "4#10,10,10,10#0,1,2,3#1,2,1,1",      // a flag that is neither 0 nor 1
        "4#10,10,10,10#0,1,2,3",              // a part missing
        "4#10,10,10,10#0,1,2,3#1,1,1,1#",     // a part too many
        "4#10,10,10,10#0,1,2,3#1,1,1,1,1",    // a flag too many
        "4#10,10,9999999,10#0,1,2,3#1,1,1,1", // wider than any screen
    };
    // A width of 50 is set first, so that a text applied in part would show in the layout compared
    // after.
    grid.setColumnWidth(1, 50);
    const QString before = grid.columnLayout();
    for (const char* text : texts) {
        // Each text is refused whole: false, and the layout text stays as it was.
        EXPECT_FALSE(grid.applyColumnLayout(QString::fromLatin1(text))) << text;
        EXPECT_EQ(grid.columnLayout(), before) << text;
    }
}

} // namespace
