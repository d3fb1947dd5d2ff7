#pragma once

#include "budget/NombresPropiedades.h"
#include "viewer/ViewerApi.h"

#include <QString>

// The chapter, sub-chapter and work-unit values that one model object carries in the three
// chosen properties; a level without such a property holds the empty text.
struct TValoresCapitulos {
    QString Capitulo;
    QString SubCapitulo;
    QString UnidadObra;
};

// Property names are compared exactly, letter case included. One property fills every level
// whose name it bears, and a later one of the same name (later in its set, or in a later set)
// replaces the value, also with an empty text.
TValoresCapitulos DaValoresCapitulos(viewer::PluginHandle plugin, viewer::ObjectId id,
                                     const TNombresPropiedades& nombres);
