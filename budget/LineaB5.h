#pragma once

#include "budget/UnidadMedicion.h"

#include <QString>
#include <QtGlobal>

class TParametros;

// A measurement line in a B5D "M" record: eighteen fields, in an order of the format's own.
inline constexpr qint32 CamposLineaB5 = 18;

// The eighteen fields of the line, each preceded by "|".
QString EscribeLineaB5(const TUnidadMedicion& linea);

// The line whose fields start at field `primero` of the record, a line being `ancho` fields
// wide: only the fields that lie within the width are read, so that a narrow line never reads
// into the next one; the others stay empty.
TUnidadMedicion LeeLineaB5(const TParametros& registro, qint64 primero, qint64 ancho);
