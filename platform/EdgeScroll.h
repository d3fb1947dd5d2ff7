#pragma once

#include <QPoint>
#include <QTimer>

class QAbstractItemView;

namespace platform {

// Scrolls a view's rows on a timer while a held mouse stays near or past the top or bottom edge
// of its viewport, as item views scroll under a drag: what is dragged can then be dropped on rows
// that were out of sight. The edge zone is the view's own auto-scroll margin. Each tick scrolls a
// row further than the last, up to a page, so that a far row is reached in seconds while a near
// one can still be stopped on; the farther past the edge the hand is held, the more rows each
// tick may add and the more pages it may reach.
class EdgeScroll final {
public:
    explicit EdgeScroll(QAbstractItemView& view);

    // Where the held mouse is now, in the viewport's coordinates: starts the scrolling in the
    // edge zone, stops it elsewhere.
    void follow(QPoint position);
    void stop();

private:
    int directionAt(QPoint position) const;
    int distancePast(QPoint position) const;
    void step();

    QAbstractItemView& view_;
    QTimer timer_;
    // -1 towards the first row, 1 towards the last.
    int direction_ = 0;
    // How far past the edge the mouse is held, in pixels; 0 within the edge zone.
    int pastEdge_ = 0;
    // The rows the last tick scrolled.
    int lastStep_ = 0;
};

} // namespace platform
