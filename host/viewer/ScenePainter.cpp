/*
 * Rasterises the loaded models in software into an RGB32 picture. fit projects every corner of
 * every model to find a scale and offset that centre the whole extent in the view. paint then
 * fills each face as a fan of triangles, using a per-pixel depth buffer. project and depth both
 * follow the session's current projection, so a painter made before a projection change gives the
 * old picture. pixelsPerMetre exposes the same scale, so the view can convert screen lengths back
 * to metres.
 */
#include "host/viewer/ScenePainter.h"

#include "host/ifc/Mesh.h"
#include "host/viewer/ViewerSession.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace host {

namespace {

constexpr double kMargin = 16;
// The axonometric projection scales x by this factor, about 0.866.
const double kCos30 = std::sqrt(3.0) / 2;

QColor baseColour(const QByteArray& typeName) {
    // Prefix matches, so any type name that begins with one of these names gets that name's
    // colour; every other type falls back to the last colour.
    if (typeName.startsWith("IfcWall"))
        return {222, 212, 190};
    if (typeName.startsWith("IfcSlab"))
        return {188, 188, 184};
    if (typeName.startsWith("IfcColumn"))
        return {168, 180, 204};
    if (typeName.startsWith("IfcRoof"))
        return {196, 112, 92};
    if (typeName.startsWith("IfcBeam"))
        return {170, 128, 86};
    return {200, 200, 168};
}

// Faces turned towards the light are lighter, so the boxes read as solids.
QColor shaded(const QColor& colour, const Face& face) {
    const Point3 n = faceNormal(face);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // The light direction is close to unit length. The absolute value lights a face the same
    // whichever way its corners wind. Example: a face with normal (0, 0, 1) gets light 0.76 and
    // factor about 0.90. A face whose normal is zero or square to the light keeps 0.6 of its
    // colour.
    const double light = length > 0 ? std::abs(-0.35 * n.x - 0.55 * n.y + 0.76 * n.z) / length : 0;
    const double factor = 0.6 + 0.4 * light;
    return QColor::fromRgbF(static_cast<float>(colour.redF() * factor),
                            static_cast<float>(colour.greenF() * factor),
                            static_cast<float>(colour.blueF() * factor));
}

struct ScreenPoint {
    double x;
    double y;
    double depth;
};

double edge(const ScreenPoint& a, const ScreenPoint& b, double x, double y) {
    // Twice the signed area of the triangle a, b, (x, y); its sign tells which side of the line ab
    // the point lies on.
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Fills the pixels whose centres the triangle covers. A solid triangle writes the pixels where it
// is the nearest so far; a see-through one blends a quarter of its colour where it is not hidden.
void fillTriangle(QImage& image, std::vector<double>& nearest, const std::array<ScreenPoint, 3>& t, QRgb rgb,
                  bool solid) {
    const double area = edge(t[0], t[1], t[2].x, t[2].y);
    // A triangle with no area has no inside, and the weights below divide by this value.
    if (std::abs(area) < 1e-12)
        return;
    // Only the triangle's bounding box, clamped to the picture, is scanned.
    const int left = std::max(0, static_cast<int>(std::floor(std::min({t[0].x, t[1].x, t[2].x}))));
    const int right =
        std::min(image.width() - 1, static_cast<int>(std::ceil(std::max({t[0].x, t[1].x, t[2].x}))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min({t[0].y, t[1].y, t[2].y}))));
    const int bottom =
        std::min(image.height() - 1, static_cast<int>(std::ceil(std::max({t[0].y, t[1].y, t[2].y}))));
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double w0 = edge(t[1], t[2], px, py) / area;
            const double w1 = edge(t[2], t[0], px, py) / area;
            // Dividing by the signed area makes the three weights non-negative inside for either
            // winding, and they always sum to one.
            const double w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const double d = w0 * t[0].depth + w1 * t[1].depth + w2 * t[2].depth;
            double& z = nearest[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                                static_cast<std::size_t>(x)];
            // At equal depth the first writer keeps the pixel. See-through fills never lower z, so
            // they hide neither each other nor anything else.
            if (d >= z)
                continue;
            if (solid) {
                z = d;
                line[x] = rgb;
            } else {
                const QRgb under = line[x];
                // Three quarters of what is there plus a quarter of the face. Example: 200 under
                // and 100 new gives (600 + 100) / 4 = 175.
                line[x] = qRgb((3 * qRed(under) + qRed(rgb)) / 4, (3 * qGreen(under) + qGreen(rgb)) / 4,
                               (3 * qBlue(under) + qBlue(rgb)) / 4);
            }
        }
    }
}

} // namespace

ScenePainter::ScenePainter(const ViewerSession& session) : session_(session) {}

QPointF ScenePainter::project(const Point3& p) const {
    if (session_.projection() == Projection::Plan)
        return {p.x, p.y};
    // Example: the point (1, 0, 0) lands at (0.866, 0.5), and each metre of height moves a point
    // one unit up.
    return {(p.x - p.y) * kCos30, (p.x + p.y) * 0.5 + p.z};
}

// Larger is farther from the eye.
double ScenePainter::depth(const Point3& p) const {
    // In plan a higher point is nearer. In axonometric, depth grows with x and y and falls with z.
    return session_.projection() == Projection::Plan ? -p.z : p.x + p.y - p.z;
}

// The whole of every model fits the view, shown or not, so the picture stays put while the
// display states change.
ScenePainter::Fit ScenePainter::fit(QSize size) const {
    double left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (const auto& model : session_.models()) {
        for (const ModelObject& object : model->objects) {
            for (const Face& face : object.faces) {
                for (const Point3& p : face) {
                    const QPointF q = project(p);
                    // The first point seeds all four extremes; later points widen them.
                    left = any ? std::min(left, q.x()) : q.x();
                    right = any ? std::max(right, q.x()) : q.x();
                    bottom = any ? std::min(bottom, q.y()) : q.y();
                    top = any ? std::max(top, q.y()) : q.y();
                    any = true;
                }
            }
        }
    }
    Fit result;
    if (!any)
        return result;
    // The floor keeps a single point or a flat extent from dividing by zero.
    const double width = std::max(right - left, 1e-9);
    const double height = std::max(top - bottom, 1e-9);
    // The smaller fit wins, leaving a 16-pixel margin on each side. Example: an 800 x 600 view and
    // a 20 x 10 m extent give min(768 / 20, 568 / 10) = 38.4.
    result.scale = std::max(
        std::min((size.width() - 2 * kMargin) / width, (size.height() - 2 * kMargin) / height), 1e-9);
    // Screen rows grow downwards, the projection's upwards.
    result.offset = {size.width() / 2.0 - (left + right) / 2 * result.scale,
                     size.height() / 2.0 + (bottom + top) / 2 * result.scale};
    return result;
}

double ScenePainter::pixelsPerMetre(QSize size) const {
    return fit(size).scale;
}

// A depth buffer decides what is seen: shown objects hide what lies behind them; see-through
// objects are blended over the result and hide nothing.
void ScenePainter::paint(QImage& image) const {
    image.fill(QColor(250, 250, 247));
    const QSize size = image.size();
    const Fit f = fit(size);
    std::vector<double> nearest(static_cast<std::size_t>(size.width()) *
                                    static_cast<std::size_t>(size.height()),
                                std::numeric_limits<double>::infinity());
    // All shown objects fill the depth buffer before any see-through object is blended, so every
    // see-through pixel is tested against the finished solid scene.
    for (const viewer::VisibleType pass : {viewer::Shown, viewer::SeeThrough}) {
        for (std::uint32_t position = 0; position < session_.objectCount(); ++position) {
            const viewer::ObjectId id = session_.objectId(position);
            const ModelObject* object = session_.object(id);
            // Only objects whose state equals this pass are drawn, so hidden objects never appear
            // in either pass.
            if (session_.visibility(id) != pass || object == nullptr)
                continue;
            const QColor colour = baseColour(object->typeName);
            for (const Face& face : object->faces) {
                std::vector<ScreenPoint> corners;
                for (const Point3& p : face) {
                    const QPointF q = project(p);
                    corners.push_back(
                        {f.offset.x() + q.x() * f.scale, f.offset.y() - q.y() * f.scale, depth(p)});
                }
                const QRgb rgb = shaded(colour, face).rgb();
                // A face with n corners gives n - 2 triangles fanned from corner 0; a face with
                // fewer than three corners gives none.
                for (std::size_t i = 1; i + 1 < corners.size(); ++i)
                    fillTriangle(image, nearest, {corners[0], corners[i], corners[i + 1]}, rgb,
                                 pass == viewer::Shown);
            }
        }
    }
}

void ScenePainter::paint(QPainter& painter, QSize size) const {
    // fillTriangle writes QRgb values straight into scan lines, which needs this 32-bit format.
    QImage image(size, QImage::Format_RGB32);
    paint(image);
    painter.drawImage(0, 0, image);
}

} // namespace host
