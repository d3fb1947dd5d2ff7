/*
 * Measures meshes given as lists of planar polygon faces: the normal, area, enclosed volume and
 * bounding box. Each polygon is split into a fan of triangles from its first corner. faceNormal
 * sums the triangles' cross products, and surfaceArea builds each face's area from that sum.
 * enclosedVolume adds the triple products of the same fans. boundingBox only looks at corners. A
 * face with fewer than three corners adds nothing to the normal, area or volume.
 */
#include "host/ifc/Mesh.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

Point3 minus(const Point3& a, const Point3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Point3 cross(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

// Summing the fan from the first corner is exact for any simple planar polygon, convex or not.
Point3 faceNormal(const Face& face) {
    Point3 sum;
    // Runs once per fan triangle, so a triangle runs once, a quad twice, and a face of zero to two
    // corners not at all, which gives the zero vector.
    for (std::size_t i = 1; i + 1 < face.size(); ++i) {
        const Point3 c = cross(minus(face[i], face[0]), minus(face[i + 1], face[0]));
        sum = {sum.x + c.x, sum.y + c.y, sum.z + c.z};
    }
    return sum;
}

double enclosedVolume(const std::vector<Face>& faces) {
    // Divergence theorem: each face adds the signed volume of the cone from the origin.
    double sixTimes = 0;
    for (const Face& face : faces) {
        for (std::size_t i = 1; i + 1 < face.size(); ++i)
            sixTimes += dot(face[0], cross(face[i], face[i + 1]));
    }
    // Tetrahedron (0,0,0),(1,0,0),(0,1,0),(0,0,1): the three faces through the origin give triple
    // products of zero, and the face (1,0,0),(0,1,0),(0,0,1) gives 1, so the volume is 1/6.
    return std::abs(sixTimes) / 6.0;
}

double surfaceArea(const std::vector<Face>& faces) {
    double total = 0;
    for (const Face& face : faces) {
        const Point3 v = faceNormal(face);
        // Unit square (0,0,0),(1,0,0),(1,1,0),(0,1,0): both fan triangles give (0,0,1), so the
        // normal is (0,0,2), of length 2, and the area is 1.
        total += std::sqrt(dot(v, v)) / 2.0;
    }
    return total;
}

std::optional<Box> boundingBox(const std::vector<Face>& faces) {
    std::optional<Box> box;
    for (const Face& face : faces) {
        for (const Point3& p : face) {
            // The first corner seen starts the box, so an empty face list, or faces with no
            // corners, gives no box.
            if (!box) {
                box = Box{p, p};
                continue;
            }
            box->low = {std::min(box->low.x, p.x), std::min(box->low.y, p.y), std::min(box->low.z, p.z)};
            box->high = {std::max(box->high.x, p.x), std::max(box->high.y, p.y), std::max(box->high.z, p.z)};
        }
    }
    return box;
}

} // namespace host
