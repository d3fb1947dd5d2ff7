#pragma once

// Model quantities of many element groups at once, for a page that totals every relation it
// shows: one pass over the model serves them all.

#include "budget/MedicionIFC.h"
#include "budget/NombresPropiedades.h"
#include "viewer/ViewerApi.h"

#include <cstddef>
#include <functional>
#include <vector>

// Told after each object of the pass: the objects done so far and their total.
using TAvanceMediciones = std::function<void(std::size_t hechos, std::size_t total)>;

// Fills every record as ExtraeMediciones fills it for its own triple: the same elements and the
// same count and sums, bit for bit. The viewer's flat list is read once and each object's values
// once, whatever the number of records; records whose triples select the same elements (equal
// codes, ignored levels aside) share one group, and an element is measured once for its group.
// Without records the viewer is not asked at all.
void ExtraeMedicionesGrupos(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                            std::vector<TMedicionIFC>& mediciones, const TAvanceMediciones& avance = {});
