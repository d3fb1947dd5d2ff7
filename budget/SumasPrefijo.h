#pragma once

#include <vector>

// Whole numbers at places 0 .. n-1, with the sum of those before a place and the change of one
// place both in logarithmic time (a Fenwick tree).
class TSumasPrefijo final {
public:
    explicit TSumasPrefijo(const std::vector<int>& valores);

    // Adds to the value at a place.
    void Suma(int lugar, int cantidad);
    // The sum of the values at the places before the given one.
    int DaSumaAntes(int lugar) const;

private:
    std::vector<int> Arbol; // Arbol[i]: the sum of the places i - (i & -i) + 1 .. i, counted from 1
};
