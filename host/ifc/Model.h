#pragma once

// The viewer's own picture of one loaded IFC file: its objects with their place in the
// project tree, names, property sets and meshes. Nothing here knows the IFC reader.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace host {

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A planar polygon of a mesh, in model coordinates (metres).
using Face = std::vector<Point3>;

struct Box {
    Point3 low;
    Point3 high;
};

// What an object is to the viewer; an element is 5, as the plug-in expects.
enum class ObjectKind : std::int32_t {
    Other = 0,
    Project = 1,
    Site = 2,
    Building = 3,
    Storey = 4,
    Element = 5,
    Space = 6,
};

enum class ValueKind : std::int32_t { Text = 0, Number = 1 };

struct ModelProperty {
    QString name;
    ValueKind kind = ValueKind::Text;
    std::optional<QString> text; // a text property without a value has none
    double number = 0;
};

struct ModelPropertySet {
    QString name;
    std::vector<ModelProperty> properties;
};

struct ModelObject {
    int entity = 0; // the STEP instance number, #entity
    QString name;
    QByteArray typeName; // such as "IfcWall"
    ObjectKind kind = ObjectKind::Other;
    int parent = -1; // index into Model::objects; -1 for the project and for objects outside the tree
    std::vector<int> children;
    std::vector<ModelPropertySet> propertySets;
    std::vector<Face> faces;
    double volume = 0;
    double area = 0;
    std::optional<Box> bounds;
};

struct Model {
    QString path;
    QByteArray schema; // "IFC4", "IFC2X3"
    // The project first, then the tree depth first, then the objects the tree does not reach.
    std::vector<ModelObject> objects;
};

} // namespace host
