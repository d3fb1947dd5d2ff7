#pragma once

#include "viewer/ViewerApi.h"

#include <QString>
#include <functional>

using TVisitaPropiedad = std::function<void(const QString& nombre, const QString& valor)>;

// Visits every property of the object that holds a text value, set by set and in each set in
// the viewer's order. An empty text is a value; a text property without one is passed over, and
// so is every property of another kind. A property without a name has the empty name.
void RecorrePropiedadesTexto(viewer::PluginHandle plugin, viewer::ObjectId id,
                             const TVisitaPropiedad& visita);
