/*
 * Zeroes a model-quantity record's count and float sums, keeping its code triple.
 */
#include "budget/MedicionIFC.h"

void TMedicionIFC::Nulo() {
    NumeroElementos = 0;
    Area = 0.0f;
    Volumen = 0.0f;
    Longitud = 0.0f;
}
