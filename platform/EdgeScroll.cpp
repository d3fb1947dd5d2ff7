#include "platform/EdgeScroll.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace platform {
namespace {

// A step of the scroll bar, a row, every tick: slow enough to stop on the row wanted, fast
// enough for a long list.
constexpr int kStepInterval = 60;

} // namespace

EdgeScroll::EdgeScroll(QAbstractItemView& view) : view_(view) {
    timer_.setInterval(kStepInterval);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { step(); });
}

void EdgeScroll::follow(QPoint position) {
    direction_ = directionAt(position);
    if (direction_ == 0)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void EdgeScroll::stop() {
    timer_.stop();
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

// At the end of the rows there is nothing left to do; stopping there also ends a scroll whose
// mouse release never came.
void EdgeScroll::step() {
    QScrollBar* bar = view_.verticalScrollBar();
    const int before = bar->value();
    bar->triggerAction(direction_ < 0 ? QAbstractSlider::SliderSingleStepSub
                                      : QAbstractSlider::SliderSingleStepAdd);
    if (bar->value() == before)
        timer_.stop();
}

} // namespace platform
