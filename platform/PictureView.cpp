/*
 * Draws the held image scaled to fit the widget and centred, using the same rectangle for painting
 * and for callers that ask where it lies.
 */
#include "platform/PictureView.h"

#include <QPainter>

namespace platform {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setImage(const QImage& image) {
    image_ = image;
    update();
}

QRect PictureView::pictureRect() const {
    if (image_.isNull())
        return {};
    // A 400x200 image in a 300x300 view scales to 300x150, and centring moves its top to y 75.
    QRect drawn(QPoint(), image_.size().scaled(size(), Qt::KeepAspectRatio));
    drawn.moveCenter(rect().center());
    return drawn;
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), image_);
}

} // namespace platform
