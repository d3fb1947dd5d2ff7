/*
 * Builds, in one pass over the node list, a hash from each work unit's grandparent, parent and own
 * key to its node, so that DaPartida answers each relation without a scan.
 */
#include "budget/IndicePartidas.h"

#include "budget/Medicion.h"

TIndicePartidas::TIndicePartidas(const TMedicion& medicion) {
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
        const TNodo* padre = nodo->Padre;
        const TNodo* abuelo = padre ? padre->Padre : nullptr;
        if (!abuelo || !nodo->DaEsPartida())
            continue;
        TClaveCodigos clave{abuelo->DaClave(), padre->DaClave(), nodo->DaClave()};
        // Only the first node of a triple in list order is kept, matching LocalizaPartida's first
        // match.
        if (!Partidas.contains(clave))
            Partidas.insert(std::move(clave), nodo);
    }
}

TNodo* TIndicePartidas::DaPartida(const TCasaEstructuraCapitulos& casa) const {
    return Partidas.value(TClaveCodigos::De(casa));
}
