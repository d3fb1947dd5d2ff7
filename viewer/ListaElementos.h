#pragma once

#include "viewer/Elementos.h"

// The properties of the set "Other" in which a model carries an element's place in the budget.
namespace PropiedadesElemento {
inline const QString Capitulo = QStringLiteral("Capitulo"); // "03-Estructura": number and title
inline const QString Partida = QStringLiteral("Partida");   // the work-unit number
inline const QString Descripcion = QStringLiteral("Descripcion");
inline const QString Unidades = QStringLiteral("Unidades");
inline const QString Coste = QStringLiteral("Coste");
inline const QString CodigoIntercambio = QStringLiteral("CodigoIntercambio");
inline const QString ParametrosMedicion = QStringLiteral("ParametrosMedicion"); // "Length-Width-Height"
} // namespace PropiedadesElemento

// Replaces the list's content by one element for each object of the model tree that the viewer
// reports as an element, filled from its properties, sorted by chapter and work-unit number.
void ExtraeTodasLasEntidades(viewer::PluginHandle plugin, TTodosLosElementos* lista);

// The part of an object's name that names the element: between the first and the second ":",
// after the only ":", or the whole name without one ("IfcWall:Basic Wall:12345" gives
// "Basic Wall").
QString DaNombreElemento(const QString& nombre);
