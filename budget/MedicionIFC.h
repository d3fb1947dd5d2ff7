#pragma once

#include "budget/CasaEstructuraCapitulos.h"

#include <QtGlobal>

// The model quantities of the elements that carry one code triple. The sums are 32-bit floats
// throughout: each element's value is narrowed before it is added.
class TMedicionIFC {
public:
    // Set by the caller before the query that fills the rest.
    TCasaEstructuraCapitulos CasaEstructura;
    qint32 NumeroElementos = 0;
    float Area = 0.0f;
    float Volumen = 0.0f;
    float Longitud = 0.0f; // diagonals of the elements' bounding boxes

    // Zeroes the count and the sums; the triple stays, since it is the query's selection.
    void Nulo();

    // The record stands wherever a code triple is expected.
    operator const TCasaEstructuraCapitulos&() const { return CasaEstructura; }
};
