#pragma once

// The central view: draws the loaded models as the session holds them and, in measuring mode,
// measures the line the user draws between two points.

#include <QPoint>
#include <QWidget>
#include <optional>

namespace host {

class ModelView final : public QWidget {
    Q_OBJECT

public:
    explicit ModelView(QWidget* parent = nullptr);

    void setMeasuring(bool on);

Q_SIGNALS:
    void measured(double metres);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool measuring_ = false;
    std::optional<QPoint> from_;
    QPoint to_;
};

} // namespace host
