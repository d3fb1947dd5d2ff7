#pragma once

#include "platform/Grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <functional>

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

// The cell lies where the user can point at it: its row shown, its column wide, and its centre
// scrolled into the cell area.
inline bool inView(const platform::Grid& grid, int column, int row) {
    const QRect cell = grid.cellRect(column, row);
    return !cell.isEmpty() && grid.cellArea()->rect().contains(cell.center());
}

// How far `at` lies beyond a stretch of `size` pixels from 0: negative before it, 0 within it.
inline int beyond(int at, int size) {
    return at < 0 ? at : at >= size ? at - size + 1 : 0;
}

// Moves a scroll bar as a user does, towards where `distance` says the cell lies, until it says 0: by
// pages while it is far, then step by step. False when the bar stops short, or the cell passes to the
// other side (a cell area too small to hold it): the scroll only goes one way, so it always ends.
inline bool scrollTowards(QScrollBar& bar, int page, const std::function<int()>& distance) {
    const bool forward = distance() > 0;
    while (const int left = distance()) {
        if ((left > 0) != forward)
            return false;
        const bool far = std::abs(left) > page;
        const int before = bar.value();
        bar.triggerAction(
            far ? (forward ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub)
                : (forward ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub));
        if (bar.value() == before)
            return false;
    }
    return true;
}

// Scrolls the rows, then the columns, with the scroll bars until the cell is in view. False when it
// cannot be brought there: its row hidden, its column of width 0, or a cell area too small.
inline bool scrollIntoView(platform::Grid& grid, int column, int row) {
    if (grid.cellRect(column, row).isEmpty())
        return false;
    const QSize area = grid.cellArea()->size();
    return scrollTowards(*grid.rowScrollBar(), area.height(),
                         [&] { return beyond(centre(grid, column, row).y(), area.height()); }) &&
           scrollTowards(*grid.columnScrollBar(), area.width(),
                         [&] { return beyond(centre(grid, column, row).x(), area.width()); }) &&
           inView(grid, column, row);
}

// Presses the cell's button with the mouse where it is drawn, scrolled into view first; false when
// the cell has none or it cannot be brought into view.
inline bool pressButton(platform::Grid& grid, int column, int row) {
    if (!grid.hasCellButton(column, row) || !scrollIntoView(grid, column, row))
        return false;
    const QPoint at = grid.cellButtonRect(column, row).center();
    send(grid.cellArea(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(grid.cellArea(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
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

// Presses the cell and moves the held mouse past the drag distance: the row is dragged from then
// until release. Returns where the mouse is held.
inline QPoint startDrag(platform::Grid& grid, int column, int row) {
    const QPoint from = centre(grid, column, row);
    send(grid.cellArea(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint moved = from + QPoint(QApplication::startDragDistance() + 1, 0);
    send(grid.cellArea(), QEvent::MouseMove, moved, Qt::NoButton, Qt::LeftButton);
    return moved;
}

inline void moveHeld(platform::Grid& grid, QPoint to) {
    send(grid.cellArea(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

inline void release(platform::Grid& grid, QPoint at) {
    send(grid.cellArea(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Presses a cell, moves well past the drag distance, and lets go at `to` (cell-area coordinates).
inline void drag(platform::Grid& grid, int column, int row, QPoint to) {
    startDrag(grid, column, row);
    moveHeld(grid, to);
    release(grid, to);
}

// A point over the column, just inside the cell area's top edge, or its bottom edge when
// `bottom`: where a user holds a drag to scroll the rows.
inline QPoint edge(const platform::Grid& grid, int column, bool bottom) {
    const QHeaderView* header = grid.columnHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    return {x, bottom ? grid.cellArea()->height() - 2 : 1};
}

// Holds the mouse still, letting the grid's timers run, until `done` holds; gives up, false, when
// the rows stop scrolling for a second first.
inline bool holdUntil(const platform::Grid& grid, const std::function<bool()>& done) {
    const QScrollBar* rows = grid.rowScrollBar();
    while (!done()) {
        const int before = rows->value();
        if (!QTest::qWaitFor([&] { return rows->value() != before; }, 1000))
            return false;
    }
    return true;
}

// Drags row `fromRow` by its cell in `column` and drops it on row `toRow`. A target out of sight
// is reached as a user reaches it: by holding the drag at the edge it lies beyond until the grid
// has scrolled it into view. False when a row cannot be pointed at: a dragged row that is not in
// view, a hidden one, a column out of sight, or a target never scrolled into view, whose drag is
// given up over the header.
inline bool dragRow(platform::Grid& grid, int column, int fromRow, int toRow) {
    const QRect target = grid.cellRect(column, toRow);
    if (!inView(grid, column, fromRow) || target.isEmpty())
        return false;
    startDrag(grid, column, fromRow);
    const QPoint held = edge(grid, column, target.top() > 0);
    if (!inView(grid, column, toRow)) {
        moveHeld(grid, held);
        if (!holdUntil(grid, [&] { return inView(grid, column, toRow); })) {
            release(grid, QPoint(held.x(), -1));
            return false;
        }
    }
    const QPoint to = centre(grid, column, toRow);
    moveHeld(grid, to);
    release(grid, to);
    return true;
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
