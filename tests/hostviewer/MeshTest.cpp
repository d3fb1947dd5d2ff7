/*
 * Checks the mesh measures (enclosed volume, surface area and bounding box) against closed shapes
 * whose values are worked out by hand. The shapes are boxes of six quad faces, some wound inwards,
 * and an L-shaped prism with a concave outline. Each case runs from a table under SCOPED_TRACE, so
 * a failure names its shape, and an empty face list must give zero measures and no box.
 */
#include "host/ifc/Mesh.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// The six faces of an axis-aligned box from `low` to `high`, some of them wound inwards: the
// measures must not depend on how a mesh orients its faces.
std::vector<Face> box(Point3 l, Point3 h) {
    // Faces in order: bottom, top, low y, high y, low x, high x, each with its four corners in
    // turn around its edge.
    return {
        {{l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}},
        {{l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}},
        {{l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}},
        {{l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}},
        {{l.x, l.y, l.z}, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}},
        {{h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}},
    };
}

// An L-shaped prism of height 2: a concave outline, 3 x 2 minus a 2 x 1 corner, area 4.
std::vector<Face> lPrism() {
    // Traced counter-clockwise seen from +z; the notch through (3,1), (1,1), (1,2) makes the
    // corner at (1,1) reflex.
    const std::vector<std::pair<double, double>> outline{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<Face> faces(2);
    // The bottom takes the outline reversed, so it is wound against the top.
    for (auto it = outline.rbegin(); it != outline.rend(); ++it)
        faces[0].push_back({it->first, it->second, 0});
    for (const auto& [x, y] : outline)
        faces[1].push_back({x, y, 2});
    // One wall per outline edge; the modulo closes the last edge from (0,2) to (0,0), giving six
    // walls of lengths 3, 1, 2, 1, 1, 2 that sum to a perimeter of 10.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto& [x0, y0] = outline[i];
        const auto& [x1, y1] = outline[(i + 1) % outline.size()];
        faces.push_back({{x0, y0, 0}, {x1, y1, 0}, {x1, y1, 2}, {x0, y0, 2}});
    }
    return faces;
}

TEST(Mesh, MeasuresClosedSurfaces) {
    struct Case {
        const char* name;
        std::vector<Face> faces;
        double volume;
        double area;
    };
    // Worked case: the off-origin box is 2 x 3 x 0.5, so its volume is 3 and its area is 2 x (6 +
    // 1 + 1.5) = 17; the prism is 4 x 2 = 8 in volume and 8 + 2 x 10 = 28 in area.
    const Case cases[] = {
        {"unit cube", box({0, 0, 0}, {1, 1, 1}), 1, 6},
        {"box away from the origin", box({10, -4, 3}, {12, -1, 3.5}), 3, 2 * (6 + 1 + 1.5)},
        {"concave prism", lPrism(), 8, 2 * 4 + 2 * (3 + 1 + 2 + 1 + 1 + 2)},
        {"no faces", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(enclosedVolume(c.faces), c.volume, 1e-9);
        EXPECT_NEAR(surfaceArea(c.faces), c.area, 1e-9);
    }
}

TEST(Mesh, BoundingBoxSpansEveryCorner) {
    const auto bounds = boundingBox(box({10, -4, 3}, {12, -1, 3.5}));
    ASSERT_TRUE(bounds.has_value());
    EXPECT_DOUBLE_EQ(bounds->low.x, 10);
    EXPECT_DOUBLE_EQ(bounds->low.y, -4);
    EXPECT_DOUBLE_EQ(bounds->low.z, 3);
    EXPECT_DOUBLE_EQ(bounds->high.x, 12);
    EXPECT_DOUBLE_EQ(bounds->high.y, -1);
    EXPECT_DOUBLE_EQ(bounds->high.z, 3.5);
    // No faces give no corner to span, so boundingBox returns an empty optional rather than a
    // degenerate box.
    EXPECT_FALSE(boundingBox({}).has_value());
}

} // namespace
} // namespace host
