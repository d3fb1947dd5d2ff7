#pragma once

#include "budget/ListaPropia.h"
#include "budget/UnidadMedicion.h"

class TTodasLasUnidadesMedicion;

// Measurement lines grouped by their grouping keys, for the grouped export: one line per
// combination of the kept keys, whose units are the sum of the rounded partials of its lines.
class TTodasLasUnidadesMedicionAgrupada final : public TListaPropia<TUnidadMedicion> {
public:
    // Appends a copy of the line, with no owner, whose units are the line's partial.
    TUnidadMedicion* AnadeUnidadMedicion(const TUnidadMedicion& linea);
    // Rebuilds the grouped lines from a node's lines; a key not kept is emptied before grouping.
    void AsignaMedicionesAgrupadas(const TTodasLasUnidadesMedicion& lineas, bool conserva1, bool conserva2,
                                   bool conserva3);
};
