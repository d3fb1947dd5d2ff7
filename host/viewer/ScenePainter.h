#pragma once

// Draws the loaded models as the view shows them: each shown object as its mesh's faces,
// projected from above (plan) or from the front left (axonometric), the far faces first.
// See-through objects are drawn faint; hidden objects are not drawn.

#include "host/ifc/Model.h"

#include <QPointF>
#include <QSize>

class QImage;
class QPainter;

namespace host {

class ViewerSession;

class ScenePainter final {
public:
    explicit ScenePainter(const ViewerSession& session);

    void paint(QPainter& painter, QSize size) const;
    // Into a picture of format RGB32.
    void paint(QImage& image) const;
    // How many pixels one metre of the projection plane takes in a view of that size.
    double pixelsPerMetre(QSize size) const;

private:
    struct Fit {
        double scale = 1;
        QPointF offset;
    };
    Fit fit(QSize size) const;
    QPointF project(const Point3& point) const;
    double depth(const Point3& point) const;

    const ViewerSession& session_;
};

} // namespace host
