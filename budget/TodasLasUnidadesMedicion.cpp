/*
 * Owns one node's measurement lines through TListaPropia. Each appended line is stamped with its
 * owner node, and the totals sum over the lines in list order.
 */
#include "budget/TodasLasUnidadesMedicion.h"

#include <memory>
#include <utility>

TUnidadMedicion* TTodasLasUnidadesMedicion::Anade(const TUnidadMedicion& linea, TNodo* propietario) {
    return Anade(std::make_unique<TUnidadMedicion>(linea), propietario);
}

TUnidadMedicion* TTodasLasUnidadesMedicion::Anade(std::unique_ptr<TUnidadMedicion> linea,
                                                  TNodo* propietario) {
    // The owner is set before Agrega, so the line points to its node from the moment it is in the
    // list.
    linea->Nodo = propietario;
    return Agrega(std::move(linea));
}

void TTodasLasUnidadesMedicion::Anade(std::span<std::unique_ptr<TUnidadMedicion>> lineas,
                                      TNodo* propietario) {
    if (lineas.empty()) {
        return;
    }
    Reserva(lineas.size());
    for (std::unique_ptr<TUnidadMedicion>& linea : lineas) {
        // Each line is moved out of the span, which leaves the caller's pointers empty.
        Anade(std::move(linea), propietario);
    }
}

bool TTodasLasUnidadesMedicion::Borra(const TUnidadMedicion* linea) {
    return Elimina(DaPosicion(linea));
}

bool TTodasLasUnidadesMedicion::Borra(int indice) {
    return Elimina(indice);
}

double TTodasLasUnidadesMedicion::DaTotalMedicion() const {
    double total = 0;
    for (const auto& linea : Elementos()) {
        total += linea->DaMedicionParcial();
    }
    return total;
}

double TTodasLasUnidadesMedicion::DaTotalItems() const {
    double total = 0;
    for (const auto& linea : Elementos()) {
        // Example: lines of 3, 0 and 2 units give 3 + 1 + 2 = 6.
        total += linea->Unidades != 0 ? linea->Unidades : 1;
    }
    return total;
}

void TTodasLasUnidadesMedicion::Swap(int a, int b) {
    // With both indices checked first, an out-of-range pair is a no-op rather than an access
    // outside the list.
    if (EsPosicion(a) && EsPosicion(b)) {
        std::swap(EditaElementos()[static_cast<std::size_t>(a)],
                  EditaElementos()[static_cast<std::size_t>(b)]);
    }
}
