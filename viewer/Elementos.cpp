/*
 * Orders and searches the model's owned elements. Copies made by Anade drop their measurement
 * parameters, and both lookups scan in list order and return the first match.
 */
#include "viewer/Elementos.h"

#include <memory>

int ComparaElementos(const TElementoTreeGrid* a, const TElementoTreeGrid* b) {
    if (a->NumeroCapitulo != b->NumeroCapitulo) {
        return a->NumeroCapitulo < b->NumeroCapitulo ? -1 : 1;
    }
    if (a->NumeroPartida < b->NumeroPartida) {
        return -1;
    }
    return a->NumeroPartida == b->NumeroPartida ? 0 : 1;
}

TElementoTreeGrid* TTodosLosElementos::Anade(const TElementoTreeGrid* elemento) {
    // The element is copied whole before ParametrosMedicion is cleared, so the copy keeps the
    // Dimension values already read from those parameters.
    auto copia = std::make_unique<TElementoTreeGrid>(*elemento);
    copia->ParametrosMedicion.clear();
    return Agrega(std::move(copia));
}

void TTodosLosElementos::Ordena() {
    OrdenaPor(ComparaElementos);
}

TElementoTreeGrid* TTodosLosElementos::DaPorID(viewer::ObjectId id) const {
    return BuscaPrimero([id](const TElementoTreeGrid* e) { return e->Id == id; });
}

TElementoTreeGrid* TTodosLosElementos::DaPorGUID(const QString& guid) const {
    return BuscaPrimero([&guid](const TElementoTreeGrid* e) { return e->GUID == guid; });
}
