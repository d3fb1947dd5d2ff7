#pragma once

#include "budget/ListaPropia.h"
#include "viewer/ViewerApi.h"

#include <QString>
#include <cstdint>

// One property of an object, copied from the viewer.
struct TPropiedad {
    QString Conjunto; // the set's name, upper-cased
    QString Nombre;   // upper-cased
    QString Texto;    // the value of a text property; empty for the other kinds
    // The value of a property of another kind. A text property keeps 0 here: its value is the
    // text, and the viewer's record then holds a pointer, whose bits are no number.
    double Valor = 0;
    std::int32_t Clase = viewer::kTextValue;

    // The value as a number: the text read with DaReal for a text property.
    double DaValor() const;
};

// The properties of one object, in the viewer's order, owned.
class TTodasLasPropiedades final : public TListaPropia<TPropiedad> {
public:
    TPropiedad* DaPropiedadPorPosicion(int indice) const { return DaPorPosicion(indice); }
    // Appends a copy of the property and gives it back.
    TPropiedad* AnadePropiedad(const TPropiedad* propiedad);
    // The first property of the set and the name (both compared upper-cased, by the rules of
    // QLocale()), of any set when the set is empty; null when there is none.
    TPropiedad* DaPropiedad(const QString& conjunto, const QString& nombre) const;
};

// Replaces the cache's content by the properties of the item's object. A set or a property
// that the viewer gives without a name takes the name of the one before it.
void ExtraeInfo(viewer::PluginHandle plugin, const viewer::TreeItem& item, TTodasLasPropiedades* propiedades);
