/*
 * Keeps a Fenwick tree over the values, indexed from 1 and built in linear time; Suma climbs and
 * DaSumaAntes descends by each index's lowest set bit.
 */
#include "budget/SumasPrefijo.h"

namespace {

int Bajo(int i) {
    return i & -i;
}

} // namespace

TSumasPrefijo::TSumasPrefijo(const std::vector<int>& valores) : Arbol(valores.size() + 1, 0) {
    const int total = static_cast<int>(valores.size());
    for (int i = 1; i <= total; ++i) {
        Arbol[i] += valores[i - 1];
        // Arbol[i] is complete here and adds into its parent: for i = 6 the lowest bit is 2, so it
        // feeds Arbol[8].
        if (const int padre = i + Bajo(i); padre <= total) {
            Arbol[padre] += Arbol[i];
        }
    }
}

void TSumasPrefijo::Suma(int lugar, int cantidad) {
    for (int i = lugar + 1; i < static_cast<int>(Arbol.size()); i += Bajo(i)) {
        Arbol[i] += cantidad;
    }
}

int TSumasPrefijo::DaSumaAntes(int lugar) const {
    int suma = 0;
    for (int i = lugar; i > 0; i -= Bajo(i)) {
        suma += Arbol[i];
    }
    return suma;
}
