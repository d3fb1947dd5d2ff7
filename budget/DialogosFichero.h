#pragma once

#include <QString>

// The file dialogs in which a budget file is chosen. Both open on the first filter and add
// ".B5D" to a name typed without an extension.

// "Archivos B5D|*.B5D|Archivos BC3|*.BC3|Archivos Excel|*.xlsx"; the flag changes nothing.
QString AsignaFiltro(bool opcion);

// Asks for a file to open, with the filter (AsignaFiltro's when empty), in the folder when one is
// given. True and the chosen name in the file name when the user confirms; false and the name
// unchanged when the user cancels.
bool PideFichero(QString& fichero, const QString& filtro, const QString& carpeta, bool opcion);

// Asks for a file to save with AsignaFiltro's filter. When the user confirms: true, the chosen
// name, and the place of the chosen filter counted from 1; otherwise false and both unchanged.
bool PideFicheroGuardar(QString& fichero, qint32& indiceFiltro);
