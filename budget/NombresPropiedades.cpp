/*
 * Resets the choice to no property names and no ignored levels.
 */
#include "budget/NombresPropiedades.h"

void TNombresPropiedades::Nulo() {
    Capitulo.clear();
    SubCapitulo.clear();
    UnidadObra.clear();
    IgnoraCapitulo = false;
    IgnoraSubCapitulo = false;
    IgnoraUnidadObra = false;
}
