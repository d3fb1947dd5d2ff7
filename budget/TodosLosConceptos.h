#pragma once

#include "budget/Concepto.h"
#include "budget/ListaPropia.h"
#include "platform/TextCompare.h"

#include <QString>

// The concepts of a budget, owned, in the order of appending until a sort reorders them. Several
// concepts may share a key.
class TTodosLosConceptos final : public TListaPropia<TConcepto> {
public:
    // Appends a copy of the concept (an empty one for null) and gives it back.
    TConcepto* Anade(const TConcepto* concepto);
    // By key in the locale's order (OrdenaPorNodoSin).
    void Ordena();
    // By id, ascending; concepts without an id get one.
    void OrdenaPuntero();
    // The concept of a code ("#" signs ignored): binary search by key, then an exact scan, so a
    // list in any order still finds every key.
    TConcepto* DaPorTextoConcepto(const QString& codigo) const;
    // The concept of an id: binary search (meaningful after OrdenaPuntero), then a scan. Every
    // concept read on the way without an id gets one.
    TConcepto* DaPorPuntero(qint64 puntero) const;
    // The first free code C01, C02 ... C99, C100 ...
    QString NuevoConcepto() const;
};

// The key order of two concepts, in the locale's order taken once for a whole sort.
int OrdenaPorNodoSin(const TConcepto* a, const TConcepto* b, const platform::TextOrder& orden);
int OrdenaPorPuntero(TConcepto* a, TConcepto* b);
