#pragma once

#include "budget/ListaPropia.h"
#include "budget/UnidadMedicion.h"

#include <span>

// The measurement lines of one node, owned.
class TTodasLasUnidadesMedicion final : public TListaPropia<TUnidadMedicion> {
public:
    // Appends a copy of the line owned by the given node.
    TUnidadMedicion* Anade(const TUnidadMedicion& linea, TNodo* propietario);
    // Appends the line itself, owned by the given node.
    TUnidadMedicion* Anade(std::unique_ptr<TUnidadMedicion> linea, TNodo* propietario);
    // Appends the lines themselves, in order, owned by the given node.
    void Anade(std::span<std::unique_ptr<TUnidadMedicion>> lineas, TNodo* propietario);
    // Frees a line of this list (found by identity); false when the list does not hold it.
    bool Borra(const TUnidadMedicion* linea);
    bool Borra(int indice);
    // The sum of the partials, each rounded to 2 decimals; the sum itself is not rounded.
    double DaTotalMedicion() const;
    // The sum of the units, a line of 0 units counting as 1.
    double DaTotalItems() const;
    // Exchanges two lines; does nothing unless both indices are in the list.
    void Swap(int a, int b);
};
