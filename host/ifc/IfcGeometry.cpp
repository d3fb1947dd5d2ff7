/*
 * Turns the meshes that the IFC geometry converter builds for each product into faces in model
 * coordinates, and totals them on the matching ModelObject. addGeometry runs the converter over
 * the whole model and passes each shape whose entity number is in objectByEntity to addShape.
 * addShape moves each mesh set by the shape's placement through facesOf, adds to the object's
 * volume and faces, and then recomputes its area and bounds.
 */
#include "host/ifc/IfcGeometry.h"

#include "host/ifc/Mesh.h"

#include <ifcpp/geometry/Carve/GeometryConverter.h>

namespace host {

namespace {

// A mesh set's polygons, moved into model coordinates.
std::vector<Face> facesOf(const carve::mesh::MeshSet<3>& meshSet, const carve::math::Matrix& placement) {
    std::vector<Face> faces;
    for (const auto* mesh : meshSet.meshes) {
        for (const auto* face : mesh->faces) {
            Face& polygon = faces.emplace_back();
            const auto* edge = face->edge;
            // The face's edge loop is walked n_edges times through next, so each corner is taken
            // once, in loop order.
            for (std::size_t i = 0; i < face->n_edges; ++i, edge = edge->next) {
                const carve::geom::vector<3> p = placement * edge->vert->v;
                polygon.push_back({p.x, p.y, p.z});
            }
        }
    }
    return faces;
}

void addShape(ProductShapeData& shape, ModelObject& object) {
    const carve::math::Matrix placement = shape.getTransform();
    for (const auto& representation : shape.m_vec_representations) {
        for (const auto& item : representation->m_vec_item_data) {
            for (const auto& closed : item->m_meshsets) {
                std::vector<Face> faces = facesOf(*closed, placement);
                // Only closed mesh sets add to the volume; the open ones below only add faces.
                object.volume += enclosedVolume(faces);
                object.faces.insert(object.faces.end(), faces.begin(), faces.end());
            }
            for (const auto& open : item->m_meshsets_open) {
                std::vector<Face> faces = facesOf(*open, placement);
                object.faces.insert(object.faces.end(), faces.begin(), faces.end());
            }
        }
    }
    // Area and bounds are taken from all the object's faces so far, so a second shape for the same
    // object updates them rather than replacing them.
    object.area = surfaceArea(object.faces);
    object.bounds = boundingBox(object.faces);
}

} // namespace

void addGeometry(const std::shared_ptr<BuildingModel>& source,
                 const std::unordered_map<int, int>& objectByEntity, Model& model) {
    auto shared = source;
    GeometryConverter converter(shared);
    converter.convertGeometry();
    for (const auto& [entity, shape] : converter.getShapeInputData()) {
        const auto found = objectByEntity.find(entity);
        // Entities with no object in the map, such as openings or definitions the builder skipped,
        // and entries without a shape, get no geometry.
        if (found != objectByEntity.end() && shape)
            addShape(*shape, model.objects[static_cast<std::size_t>(found->second)]);
    }
}

} // namespace host
