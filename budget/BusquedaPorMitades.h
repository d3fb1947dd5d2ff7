#pragma once

// The two binary searches of the ordered lists, by position only: the comparison at a position is
// a parameter, so a list and an index that knows no more than where a position falls against the
// sought value halve alike and answer alike.

// The position of the sought value, or -1. ordenDe(i) is the three-way order of the sought value
// against the item at i (negative: before it). Of several equal items, the one met first.
template <typename Orden> int DaPosicionPorMitades(int total, Orden ordenDe) {
    int bajo = 0;
    int alto = total - 1;
    while (bajo <= alto) {
        const int medio = bajo + (alto - bajo) / 2;
        const int orden = ordenDe(medio);
        if (orden == 0) {
            return medio;
        }
        if (orden < 0) {
            alto = medio - 1;
        } else {
            bajo = medio + 1;
        }
    }
    return -1;
}

// The position after which the sought value belongs, or -1 when the halving finds none (it stops
// at the last position, which has no gap after it). ordenEn(i) is the three-way order of the item
// at i against the sought value (negative: the item before it). A value equal to items of the list
// goes next to one of them, before or after it as the halving meets it.
template <typename Orden> int DaHuecoPorMitades(int total, Orden ordenEn) {
    int bajo = 0;
    int alto = total - 1;
    while (bajo <= alto) {
        const int medio = bajo + (alto - bajo) / 2;
        if (medio == total - 1) {
            return -1;
        }
        const int a = ordenEn(medio);
        if (a <= 0 && ordenEn(medio + 1) >= 0) {
            return medio;
        }
        if (a == 0) {
            return -1; // only in a list out of order
        }
        if (a < 0) {
            bajo = medio + 1;
        } else {
            alto = medio - 1;
        }
    }
    return -1;
}
