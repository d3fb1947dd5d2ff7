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
    Nulo();
    for (int i = 0; i < lineas.DaTotal(); ++i) {
        TUnidadMedicion copia = *lineas.DaPorPosicion(i);
        if (!conserva2) {
            copia.Agrupacion2.clear();
        }
        if (!conserva3) {
            copia.Agrupacion3.clear();
        }
        if (!conserva1) {
            copia.Agrupacion1.clear();
        }
        TUnidadMedicion* grupo = BuscaPrimero([&copia](const TUnidadMedicion* g) {
            return g->Agrupacion3 == copia.Agrupacion3 && g->Agrupacion2 == copia.Agrupacion2 &&
                   g->Agrupacion1 == copia.Agrupacion1;
        });
        if (grupo) {
            grupo->Unidades += copia.DaMedicionParcial();
        } else {
            AnadeUnidadMedicion(copia);
        }
    }
}
