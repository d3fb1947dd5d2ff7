#pragma once

#include "viewer/ViewerApi.h"

#include <functional>
#include <span>

// One property set of an object with its properties, as the viewer filled the records: their
// texts belong to the viewer and are to be copied before the visit returns.
using TVisitaConjunto =
    std::function<void(const viewer::PropertySet& conjunto, std::span<const viewer::Property> propiedades)>;

// Visits every property set of the object in the viewer's order, a set without properties too,
// asking the viewer for each array's size before the array.
void RecorreConjuntosPropiedades(viewer::PluginHandle plugin, viewer::ObjectId id,
                                 const TVisitaConjunto& visita);
