#pragma once

// The element group of a relation: the model objects whose chosen properties carry the codes of
// a code triple. Selections go over the viewer's flat list of all objects, so objects that the
// model tree does not reach count too; they keep that list's order.

#include "budget/CasaEstructuraCapitulos.h"
#include "budget/NombresPropiedades.h"
#include "viewer/ViewerApi.h"

#include <cstdint>
#include <vector>

// Empties `ids` and puts in it the objects whose values equal the triple's codes, exactly and
// letter case included: the chapter unless it is ignored, the sub-chapter unless it is ignored,
// and always the work unit (an empty work-unit code selects the objects without one). Gives
// their number.
std::uint32_t SeleccionaEntidades(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                                  const TCasaEstructuraCapitulos& casa, std::vector<viewer::ObjectId>& ids);

// Empties `ids`, puts every object of the model in it and gives their number.
std::uint32_t SeleccionaTodasLasEntidades(viewer::PluginHandle plugin, std::vector<viewer::ObjectId>& ids);

// Puts every object into the display state `otros`, then shows the triple's group, and has the
// viewer redraw.
void MarcaEntidades(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                    const TCasaEstructuraCapitulos& casa, viewer::VisibleType otros);
