#pragma once

#include "viewer/ViewerApi.h"

#include <QString>
#include <functional>

// What a walk does at each object: its id and its IFC entity type name (empty when the viewer
// gives none).
using TPasoRecorrido = std::function<void(viewer::ObjectId id, const QString& tipoIfc)>;

// Walks the model's object tree from its root, depth first: each object before its children,
// and of an object's children the last one that the viewer lists first. Only objects that the
// tree reaches are visited, each once, even when the viewer lists one under two parents or
// leads back to it through a cycle.
void RecorreArbolModelo(viewer::PluginHandle plugin, const TPasoRecorrido& paso);
