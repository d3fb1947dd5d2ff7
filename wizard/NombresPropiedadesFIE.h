#pragma once

#include "budget/NombresPropiedades.h"

#include <QStringList>

// The property-name block of the work file.

// Appends the block as one item.
void ExportaNombresPropiedades(const TNombresPropiedades& nombres, QStringList& lista);
// Reads every property-name block; each block sets the whole choice. True when a key was unknown.
bool LeeNombresPropiedadesFIE(TNombresPropiedades& nombres, const QStringList& lineas, QStringList& errores);
