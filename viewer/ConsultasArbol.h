#pragma once

// What the loaded model holds, in the terms of its properties. Each query walks the model's
// object tree anew through the viewer and keeps nothing between calls.

#include "budget/NombresPropiedades.h"
#include "platform/StringList.h"
#include "viewer/ViewerApi.h"

#include <cstdint>

// Adds to the list the name of every property that holds a text value on an object of the
// model tree. The list is neither cleared nor configured: a sorted list that ignores duplicates
// gets each name once.
void ExtraeNombresPropiedades(viewer::PluginHandle plugin, platform::StringList& lista);
// The same for one object.
void ExtraeInformacionNombresPropiedades(viewer::PluginHandle plugin, viewer::ObjectId id,
                                         platform::StringList& lista);

// Replaces the list's content by the code triples that the objects of the model tree carry in
// the chosen properties, as lines "chapter | sub-chapter | work unit", sorted and each once
// without regard to letter case (the first object visited gives the line). An object is listed
// when each level has a value or is ignored.
void ExtraeInformacionCapitulos(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                                platform::StringList& lista);
// Adds the line of one object, when it has one.
void ExtraeInformacionCapitulos2(viewer::PluginHandle plugin, viewer::ObjectId id,
                                 const TNombresPropiedades& nombres, platform::StringList& lista);

// The number of objects of the model tree that are building elements: those with an IFC entity
// type other than the project, site, building, storey and element assembly.
std::int32_t DaTotalEntidadesIFC(viewer::PluginHandle plugin);
