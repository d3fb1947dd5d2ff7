/*
 * Tracks the single drawn cell button the mouse holds. hold records its cell and marks it down,
 * follow flips that state as the mouse moves on or off the button, and release calls the pressed
 * callback only when the mouse comes up over it. Each change repaints just that cell through the
 * grid.
 */
#include "platform/HeldButton.h"

#include "platform/Grid.h"

#include <QEvent>
#include <utility>

namespace platform {

HeldButton::HeldButton(const Grid& grid, std::function<void(int, int)> pressed)
    : grid_(grid), pressed_(std::move(pressed)) {}

bool HeldButton::isDown(int column, int row) const {
    return down_ && column == column_ && row == row_;
}

void HeldButton::hold(int column, int row) {
    column_ = column;
    row_ = row;
    down_ = true;
    repaint();
}

void HeldButton::follow(QPoint position) {
    const bool over = grid_.cellButtonRect(column_, row_).contains(position);
    if (over == down_)
        return;
    down_ = over;
    repaint();
}

void HeldButton::release(QPoint position) {
    // The cell is copied out first, because letGo resets it but the check and the callback still
    // need it.
    const int column = column_;
    const int row = row_;
    letGo();
    if (grid_.cellButtonRect(column, row).contains(position))
        pressed_(column, row);
}

bool releaseWillNotCome(const QEvent& event) {
    switch (event.type()) {
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::UngrabMouse:
        return true;
    default:
        return false;
    }
}

void HeldButton::letGoOn(const QEvent& event) {
    if (isHeld() && releaseWillNotCome(event))
        letGo();
}

void HeldButton::letGo() {
    // The repaint comes before the reset so that the old cell is redrawn raised.
    repaint();
    column_ = -1;
    row_ = 0;
    down_ = false;
}

void HeldButton::repaint() const {
    grid_.cellArea()->update(grid_.cellRect(column_, row_));
}

} // namespace platform
