#pragma once

// The geometry half of the IFC reader: turns the products' representations into meshes. Kept in
// its own file because the geometry kernel's headers are the heaviest of all.

#include "host/ifc/Model.h"

#include <memory>
#include <unordered_map>

class BuildingModel;

namespace host {

// Fills faces, volume, area and bounds of the objects of `model`, found by their entity number.
void addGeometry(const std::shared_ptr<BuildingModel>& source,
                 const std::unordered_map<int, int>& objectByEntity, Model& model);

} // namespace host
