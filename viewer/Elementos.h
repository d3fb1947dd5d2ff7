#pragma once

#include "budget/ListaPropia.h"
#include "viewer/ViewerApi.h"

#include <QString>
#include <cstdint>

// One element of the model, as its properties describe it in the budget's terms.
struct TElementoTreeGrid {
    std::int32_t NumeroCapitulo = 0;
    float NumeroPartida = 0;
    QString Descripcion;
    QString TituloCapitulo;
    QString Nombre;
    QString Unidades;
    float Coste = 0;
    QString CodigoIntercambio;
    QString GUID;
    QString ParametrosMedicion; // up to three property names of the set "Dimensions", joined by "-"
    float Dimension1 = 0;
    float Dimension2 = 0;
    float Dimension3 = 0;
    QString Nivel;
    viewer::ObjectId Id = 0;
};

// -1 when the first element comes before the second by chapter number, then by work-unit
// number; 1 when after; 0 when both numbers are equal.
int ComparaElementos(const TElementoTreeGrid* a, const TElementoTreeGrid* b);

// The elements of the model, owned.
class TTodosLosElementos final : public TListaPropia<TElementoTreeGrid> {
public:
    // Appends a copy of the element, without its measurement parameters, and gives it back.
    TElementoTreeGrid* Anade(const TElementoTreeGrid* elemento);
    // By chapter number, then by work-unit number.
    void Ordena();
    // The first element of the object id, or of the GUID (exact); null when none.
    TElementoTreeGrid* DaPorID(viewer::ObjectId id) const;
    TElementoTreeGrid* DaPorGUID(const QString& guid) const;
};
