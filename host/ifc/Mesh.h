#pragma once

// Measures of meshes made of planar polygons.

#include "host/ifc/Model.h"

#include <optional>
#include <vector>

namespace host {

// The volume that a closed surface encloses, whatever the orientation of its faces.
double enclosedVolume(const std::vector<Face>& faces);
double surfaceArea(const std::vector<Face>& faces);
std::optional<Box> boundingBox(const std::vector<Face>& faces);
// The face's normal, as long as twice the face's area.
Point3 faceNormal(const Face& face);

} // namespace host
