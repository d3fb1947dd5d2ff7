/*
 * A widget that paints the session's scene through ScenePainter and, while measuring is on, lets a
 * left-button drag draw a red line. On release, the line's screen length becomes metres through
 * the painter's current scale. The result is stored in the session and sent out through the
 * measured signal.
 */
#include "host/viewer/ModelView.h"

#include "host/viewer/ScenePainter.h"
#include "host/viewer/ViewerSession.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace host {

ModelView::ModelView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 240);
    // The scene image fills the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ModelView::setMeasuring(bool on) {
    measuring_ = on;
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    // Turning measuring off drops any line, so paintEvent stops drawing it.
    if (!on)
        from_.reset();
    update();
}

void ModelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ScenePainter(ViewerSession::instance()).paint(painter, size());
    if (from_) {
        painter.setPen(QPen(QColor(200, 30, 30), 2));
        painter.drawLine(*from_, to_);
    }
}

void ModelView::resizeEvent(QResizeEvent*) {
    // Keeps the session's view size current, so get_view_rect answers with this widget's size.
    ViewerSession::instance().setViewSize(size());
}

void ModelView::mousePressEvent(QMouseEvent* event) {
    if (!measuring_ || event->button() != Qt::LeftButton)
        return;
    from_ = event->position().toPoint();
    to_ = *from_;
    update();
}

void ModelView::mouseMoveEvent(QMouseEvent* event) {
    if (!from_)
        return;
    to_ = event->position().toPoint();
    update();
}

// The length on the projection plane: true lengths in plan, lengths as drawn in axonometric.
void ModelView::mouseReleaseEvent(QMouseEvent* event) {
    if (!from_ || event->button() != Qt::LeftButton)
        return;
    to_ = event->position().toPoint();
    const QPoint delta = to_ - *from_;
    const double pixels = std::hypot(delta.x(), delta.y());
    // Example: a drag of 30 by 40 pixels is 50 pixels, and at 25 pixels per metre that is 2
    // metres.
    const double metres = pixels / ScenePainter(ViewerSession::instance()).pixelsPerMetre(size());
    ViewerSession::instance().setMeasure(metres);
    update();
    Q_EMIT measured(metres);
}

} // namespace host
