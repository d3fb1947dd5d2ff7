#pragma once

// Model quantities of an element group, and the viewer's measuring tool.

#include "budget/MedicionIFC.h"
#include "budget/NombresPropiedades.h"
#include "viewer/ViewerApi.h"

// Fills the record's count and sums from the elements that its own triple selects (see
// SeleccionaEntidades); the triple stays.
void ExtraeMediciones(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                      TMedicionIFC& medicion);

// Adds one element to the record: one to the count, its area and volume, and the length of its
// bounding box's diagonal. Each value is narrowed to a 32-bit float and added in 32-bit floats.
void ExtraeInformacionMediciones2(viewer::PluginHandle plugin, viewer::ObjectId id, TMedicionIFC& medicion);

// The current value of the viewer's measuring tool.
float DaMedida(viewer::PluginHandle plugin);
