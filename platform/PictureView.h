#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// Shows one picture whole, as large as the control allows while it keeps its proportions:
// shrunk or enlarged to touch two opposite edges, centred on the other axis. The picture itself
// is kept at its own size.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    // Where the picture is drawn; empty for an empty picture.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace platform
