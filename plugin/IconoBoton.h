#pragma once

#include <QString>

// The file of the button's icon, "Quorvin.png": the one in `carpetaLibreria` (the library's own
// folder), else the one in the user's temporary folder, else one written there from the resource
// ICONO_QUORVIN. A file found is used as it is, never rewritten. Empty when there is none and
// none could be written.
QString DaFicheroIcono(const QString& carpetaLibreria);
