#pragma once

#include <QPoint>
#include <QTimer>

class QAbstractItemView;

namespace platform {

// Scrolls a view's rows a step at a time, on a timer, while a held mouse stays near or past the
// top or bottom edge of its viewport, as item views scroll under a drag: what is dragged can then
// be dropped on rows that were out of sight. The edge zone is the view's own auto-scroll margin.
class EdgeScroll final {
public:
    explicit EdgeScroll(QAbstractItemView& view);

    // Where the held mouse is now, in the viewport's coordinates: starts the scrolling in the
    // edge zone, stops it elsewhere.
    void follow(QPoint position);
    void stop();

private:
    int directionAt(QPoint position) const;
    void step();

    QAbstractItemView& view_;
    QTimer timer_;
    // -1 towards the first row, 1 towards the last.
    int direction_ = 0;
};

} // namespace platform
