#pragma once

#include "platform/Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

// Drives a shown grid with the mouse events a user's hand would send: for tests, and for tools that
// work the wizard as a user does.
namespace griddriver {

inline void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                 Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline QPoint centre(const platform::Grid& grid, int column, int row) {
    return grid.cellRect(column, row).center();
}

inline void click(platform::Grid& grid, int column, int row) {
    const QPoint at = centre(grid, column, row);
    send(grid.cellArea(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(grid.cellArea(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Opens the cell's editor, where it has one.
inline void doubleClick(platform::Grid& grid, int column, int row) {
    const QPoint at = centre(grid, column, row);
    click(grid, column, row);
    send(grid.cellArea(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    send(grid.cellArea(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Opens the cell's text editor, puts the text in and closes it with Return, as a user types a
// value; false when the cell opens no text editor.
inline bool edit(platform::Grid& grid, int column, int row, const QString& text) {
    doubleClick(grid, column, row);
    auto* editor = grid.cellArea()->findChild<QLineEdit*>();
    if (editor == nullptr)
        return false;
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over in a posted call, and is then deleted later: the next edit
    // must not find it.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// Presses the cell's button; false when it has none.
inline bool pressButton(platform::Grid& grid, int column, int row) {
    QAbstractButton* button = grid.cellButton(column, row);
    if (button == nullptr)
        return false;
    button->click();
    return true;
}

// A right click that opens the grid's menu, as the platform sends it: press, then the request.
inline void rightClick(platform::Grid& grid, int column, int row) {
    const QPoint at = centre(grid, column, row);
    send(grid.cellArea(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    send(grid.cellArea(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, grid.cellArea()->mapToGlobal(at));
    QApplication::sendEvent(grid.cellArea(), &request);
}

// Presses a cell, moves well past the drag distance, and lets go at `to` (cell-area coordinates).
inline void drag(platform::Grid& grid, int column, int row, QPoint to) {
    const QPoint from = centre(grid, column, row);
    send(grid.cellArea(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint halfway = (from + to) / 2 + QPoint(0, QApplication::startDragDistance() + 1);
    send(grid.cellArea(), QEvent::MouseMove, halfway, Qt::NoButton, Qt::LeftButton);
    send(grid.cellArea(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(grid.cellArea(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

inline void dragRow(platform::Grid& grid, int column, int fromRow, int toRow) {
    drag(grid, column, fromRow, centre(grid, column, toRow));
}

// Grabs the right border of the column's header and lets go where the column would be `width` wide.
inline void dragColumnBorder(platform::Grid& grid, int column, int width) {
    QHeaderView* header = grid.columnHeader();
    const int border = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const QPoint from(border, header->height() / 2);
    const QPoint to(border - header->sectionSize(column) + width, from.y());
    send(header->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(header->viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(header->viewport(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace griddriver
