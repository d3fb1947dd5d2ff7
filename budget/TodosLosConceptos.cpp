/*
 * Lookups and sorts over the budget's concept list, by key in a case-sensitive TextOrder or by id.
 * Each lookup first tries a binary search, which is exact only on a sorted list, and then falls
 * back to a scan.
 */
#include "budget/TodosLosConceptos.h"

#include "budget/Textos.h"
#include "platform/TextCompare.h"

#include <memory>

int OrdenaPorNodoSin(const TConcepto* a, const TConcepto* b, const platform::TextOrder& orden) {
    return orden.compare(a->CodigoSin, b->CodigoSin);
}

int OrdenaPorPuntero(TConcepto* a, TConcepto* b) {
    const qint64 pa = a->GetPuntero();
    return ComparaPunteros(pa, b->GetPuntero());
}

TConcepto* TTodosLosConceptos::Anade(const TConcepto* concepto) {
    return Agrega(concepto ? std::make_unique<TConcepto>(*concepto) : std::make_unique<TConcepto>());
}

void TTodosLosConceptos::Ordena() {
    const platform::TextOrder orden(Qt::CaseSensitive);
    OrdenaPor([&orden](const TConcepto* a, const TConcepto* b) { return OrdenaPorNodoSin(a, b, orden); });
}

void TTodosLosConceptos::OrdenaPuntero() {
    OrdenaPor(OrdenaPorPuntero);
}

TConcepto* TTodosLosConceptos::DaPorTextoConcepto(const QString& codigo) const {
    // The key has every "#" removed before both searches, so codes that differ only in "#" find
    // the same concept.
    const QString clave = DaClave(codigo);
    const platform::TextOrder orden(Qt::CaseSensitive);
    if (TConcepto* hallado =
            BuscaPorMitades([&](const TConcepto* c) { return orden.compare(clave, c->CodigoSin); })) {
        return hallado;
    }
    return BuscaPrimero([&clave](const TConcepto* c) { return c->CodigoSin == clave; });
}

TConcepto* TTodosLosConceptos::DaPorPuntero(qint64 puntero) const {
    return BuscaPorId(puntero, [](TConcepto* c) { return c->GetPuntero(); });
}

QString TTodosLosConceptos::NuevoConcepto() const {
    for (int n = 1;; ++n) {
        // Codes are zero-padded to two digits: n = 7 gives C07 and n = 100 gives C100. Each
        // candidate costs a full lookup, and the loop stops at the first unused code.
        const QString codigo = QLatin1Char('C') + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!DaPorTextoConcepto(codigo)) {
            return codigo;
        }
    }
}
