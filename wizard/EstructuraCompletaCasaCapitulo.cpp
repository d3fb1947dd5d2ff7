/*
 * Copies and clears a relation document; in both cases its budget file name and its error list
 * stay as they were.
 */
#include "wizard/EstructuraCompletaCasaCapitulo.h"

TEstructuraCompletaCasaCapitulo&
TEstructuraCompletaCasaCapitulo::operator=(const TEstructuraCompletaCasaCapitulo& otra) {
    if (this == &otra)
        return *this;
    ImporteTotalBC3 = otra.ImporteTotalBC3;
    NombresPropiedades = otra.NombresPropiedades;
    TodosCasaCapitulo = otra.TodosCasaCapitulo;
    return *this;
}

void TEstructuraCompletaCasaCapitulo::Nulo() {
    ImporteTotalBC3 = 0;
    TodosCasaCapitulo.Nulo();
    NombresPropiedades.Nulo();
}
