#include "platform/EdgeScroll.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <algorithm>

namespace platform {
namespace {

// A tick of the timer: short enough that the rows move smoothly, long enough for the hand to
// stop on the row wanted while the steps are still small.
constexpr int kStepInterval = 60;

} // namespace

EdgeScroll::EdgeScroll(QAbstractItemView& view) : view_(view) {
    timer_.setInterval(kStepInterval);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { step(); });
}

void EdgeScroll::follow(QPoint position) {
    const int direction = directionAt(position);
    if (direction != direction_)
        lastStep_ = 0;
    direction_ = direction;
    pastEdge_ = direction == 0 ? 0 : distancePast(position);
    if (direction_ == 0)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void EdgeScroll::stop() {
    timer_.stop();
    direction_ = 0;
    lastStep_ = 0;
}

// Past the edge counts as near it: a hand that overshoots onto the header or below the grid
// still means to scroll. Off to either side it does not.
int EdgeScroll::directionAt(QPoint position) const {
    const QRect area = view_.viewport()->rect();
    if (position.x() < area.left() || position.x() > area.right())
        return 0;
    const int margin = view_.autoScrollMargin();
    if (position.y() < area.top() + margin)
        return -1;
    if (position.y() > area.bottom() - margin)
        return 1;
    return 0;
}

int EdgeScroll::distancePast(QPoint position) const {
    const QRect area = view_.viewport()->rect();
    return std::max({0, area.top() - position.y(), position.y() - area.bottom()});
}

// At the end of the rows there is nothing left to do; stopping there also ends a scroll whose
// mouse release never came.
void EdgeScroll::step() {
    QScrollBar* bar = view_.verticalScrollBar();
    const int speed = 1 + pastEdge_ / std::max(view_.autoScrollMargin(), 1);
    lastStep_ = std::min(lastStep_ + speed, std::max(bar->pageStep(), 1) * speed);
    const int before = bar->value();
    bar->setValue(before + direction_ * lastStep_);
    if (bar->value() == before)
        stop();
}

} // namespace platform
