#pragma once

#include "viewer/ViewerApi.h"

#include <QString>
#include <cstdint>
#include <functional>

// One object of a walk as the viewer describes it, its texts copied.
struct TObjetoRecorrido {
    viewer::ObjectId id = 0;
    std::int32_t clase = 0; // viewer::kElementKind for an element
    QString nombre;         // empty when the viewer gives none
    QString tipoIfc;        // the IFC entity type name; empty when the viewer gives none
};

using TPasoObjeto = std::function<void(const TObjetoRecorrido& objeto)>;
// What a walk does at each object: its id and its IFC entity type name.
using TPasoRecorrido = std::function<void(viewer::ObjectId id, const QString& tipoIfc)>;

// Walks the model's object tree from its root, depth first: each object before its children,
// and of an object's children the last one that the viewer lists first. Only objects that the
// tree reaches are visited, each once, even when the viewer lists one under two parents or
// leads back to it through a cycle.
void RecorreObjetosModelo(viewer::PluginHandle plugin, const TPasoObjeto& paso);
void RecorreArbolModelo(viewer::PluginHandle plugin, const TPasoRecorrido& paso);
