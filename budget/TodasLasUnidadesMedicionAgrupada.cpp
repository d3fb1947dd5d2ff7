/*
 * Builds grouped measurement lines. Each source line is copied and its unkept grouping keys are
 * blanked. The copy is then merged into the first group with the same three keys, or appended as
 * an ownerless line whose units are its partial.
 */
#include "budget/TodasLasUnidadesMedicionAgrupada.h"

#include "budget/TodasLasUnidadesMedicion.h"

#include <memory>

TUnidadMedicion* TTodasLasUnidadesMedicionAgrupada::AnadeUnidadMedicion(const TUnidadMedicion& linea) {
    auto copia = std::make_unique<TUnidadMedicion>(linea);
    copia->Nodo = nullptr;
    copia->Unidades = linea.DaMedicionParcial();
    return Agrega(std::move(copia));
}

void TTodasLasUnidadesMedicionAgrupada::AsignaMedicionesAgrupadas(const TTodasLasUnidadesMedicion& lineas,
                                                                  bool conserva1, bool conserva2,
                                                                  bool conserva3) {
    // Emptying the list first makes each call a rebuild, so a repeated call does not add onto
    // earlier totals.
    Nulo();
    for (int i = 0; i < lineas.DaTotal(); ++i) {
        TUnidadMedicion copia = *lineas.DaPorPosicion(i);
        if (!conserva2) {
            copia.Ocasionales.Fija(&TOcasionalesMedicion::Agrupacion2, QString());
        }
        if (!conserva3) {
            copia.Ocasionales.Fija(&TOcasionalesMedicion::Agrupacion3, QString());
        }
        if (!conserva1) {
            copia.Ocasionales.Fija(&TOcasionalesMedicion::Agrupacion1, QString());
        }
        const TOcasionalesMedicion& claves = copia.Ocasionales.Da();
        // A linear search over the groups built so far; empty keys compare equal, so lines with no
        // keys at all form one group.
        TUnidadMedicion* grupo = BuscaPrimero([&claves](const TUnidadMedicion* g) {
            const TOcasionalesMedicion& suyas = g->Ocasionales.Da();
            return suyas.Agrupacion3 == claves.Agrupacion3 && suyas.Agrupacion2 == claves.Agrupacion2 &&
                   suyas.Agrupacion1 == claves.Agrupacion1;
        });
        if (grupo) {
            // Example: partials 2.5 and 1.25 under the same keys give one group of 3.75 units.
            grupo->Unidades += copia.DaMedicionParcial();
        } else {
            AnadeUnidadMedicion(copia);
        }
    }
}
