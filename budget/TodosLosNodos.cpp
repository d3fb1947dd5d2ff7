/*
 * Manages the budget's node list. Nodes come from the pool Piscina and are numbered by a running
 * counter. The list is kept or sorted in case-sensitive key order, so binary searches can find the
 * first node of a key. Lookups try that ordered path first and fall back to a linear scan, so they
 * still answer on an unsorted list.
 */
#include "budget/TodosLosNodos.h"

#include "budget/BusquedaPorMitades.h"
#include "budget/Concepto.h"
#include "budget/Textos.h"
#include "platform/TextCompare.h"
#include "platform/TextFile.h"

#include <QStringList>
#include <memory>

int OrdenacionNodos(const TNodo* a, const TNodo* b, const platform::TextOrder& orden) {
    return orden.compare(a->DaClave(), b->DaClave());
}

int OrdenacionNodosPuntero(TNodo* a, TNodo* b) {
    const qint64 pa = a->GetPuntero();
    return ComparaPunteros(pa, b->GetPuntero());
}

void TTodosLosNodos::Nulo() {
    Contador = 0;
    // The list is cleared before the pool is emptied, since its nodes were taken from that pool.
    TListaPropia::Nulo();
    Piscina.Vacia();
}

TNodo* TTodosLosNodos::AnadeNodo(const TNodo* nodo, bool ordenado) {
    TPuntero nuevo(Piscina.Nuevo());
    if (nodo) {
        *nuevo = *nodo;
    }
    nuevo->ListaNodos = this;
    TNodo* anadido = nullptr;
    if (!ordenado || !nodo) {
        anadido = Agrega(std::move(nuevo));
    } else {
        anadido = Inserta(DaLugarOrdenado(nodo), std::move(nuevo));
    }
    // Contador counts every node added since the last Nulo. A copied node whose Numero is nonzero
    // keeps it, so Numero need not equal the counter.
    ++Contador;
    if (anadido->Numero == 0) {
        anadido->Numero = Contador;
    }
    return anadido;
}

int TTodosLosNodos::DaLugarOrdenado(const TNodo* nodo) const {
    // When PosicionInsercion gives a slot (i >= 0), the node goes just after it; otherwise a
    // linear pass finds where the key fits.
    const int i = PosicionInsercion(nodo);
    if (i >= 0) {
        return i + 1;
    }
    const QString& clave = nodo->DaClave();
    const platform::TextOrder orden(Qt::CaseSensitive);
    // A key before the first node goes to the front. Otherwise the first pair j, j+1 with key(j)
    // <= key < key(j+1) is sought, and a key past all goes last. Example: keys A, C, E and a new D
    // give 2.
    if (DaTotal() > 0 && orden.compare(clave, Elementos().front()->DaClave()) < 0) {
        return 0;
    }
    for (int j = 0; j + 1 < DaTotal(); ++j) {
        if (orden.compare(DaPorPosicion(j)->DaClave(), clave) <= 0 &&
            orden.compare(DaPorPosicion(j + 1)->DaClave(), clave) > 0) {
            return j + 1;
        }
    }
    return DaTotal();
}

int TTodosLosNodos::PosicionInsercion(const TNodo* nodo) const {
    const QString& clave = nodo->DaClave();
    const platform::TextOrder orden(Qt::CaseSensitive);
    return DaHuecoPorMitades(DaTotal(),
                             [&](int i) { return orden.compare(DaPorPosicion(i)->DaClave(), clave); });
}

void TTodosLosNodos::Ordena() {
    const platform::TextOrder orden(Qt::CaseSensitive);
    OrdenaPor([&orden](const TNodo* a, const TNodo* b) { return OrdenacionNodos(a, b, orden); });
}

void TTodosLosNodos::OrdenaPuntero() {
    OrdenaPor(OrdenacionNodosPuntero);
}

TNodo* TTodosLosNodos::DaPorNodo(const QString& codigo) const {
    const QString clave = DaClave(codigo);
    const platform::TextOrder orden(Qt::CaseSensitive);
    return BuscaPorMitades([&](const TNodo* n) { return orden.compare(clave, n->DaClave()); });
}

int TTodosLosNodos::PrimeraDeClave(const QString& clave) const {
    const platform::TextOrder orden(Qt::CaseSensitive);
    int bajo = 0;
    int alto = DaTotal();
    // Lower-bound search on a list in key order: bajo ends at the first position whose key is not
    // before clave. Example: keys A, B, B, C with clave B give 1.
    while (bajo < alto) {
        const int medio = bajo + (alto - bajo) / 2;
        if (orden.before(DaPorPosicion(medio)->DaClave(), clave)) {
            bajo = medio + 1;
        } else {
            alto = medio;
        }
    }
    return bajo;
}

TNodo* TTodosLosNodos::DaPrimeroDeClave(const QString& clave) const {
    // If the node at the lower bound lacks the key, because the list is unsorted or the key is
    // absent, a scan finds the first node with it in list order.
    TNodo* enOrden = DaPorPosicion(PrimeraDeClave(clave));
    if (enOrden && enOrden->DaClave() == clave) {
        return enOrden;
    }
    return BuscaPrimero([&clave](const TNodo* n) { return n->DaClave() == clave; });
}

TNodo* TTodosLosNodos::DaNodoPorPadreHijo(const QString& codigoPadre, const QString& codigoHijo) const {
    const QString clavePadre = DaClave(codigoPadre);
    const QString claveHijo = DaClave(codigoHijo);
    TNodo* primerPadre = nullptr;
    bool padreBuscado = false;
    // A node with a Padre matches by its parent's key. A node without one is offered through
    // EnlazaHijo to the first node of the parent key, which is looked up at most once per call.
    const auto ubica = [&](TNodo* nodo) -> TNodo* {
        if (nodo->Padre) {
            return nodo->Padre->DaClave() == clavePadre ? nodo : nullptr;
        }
        if (!padreBuscado) {
            primerPadre = DaPrimeroDeClave(clavePadre);
            padreBuscado = true;
        }
        return primerPadre && primerPadre->EnlazaHijo(nodo) ? nodo : nullptr;
    };
    // The readers keep the list in key order, where the nodes of one key stand together: look
    // there first, so that reading a budget's measurements does not scan the list once per record.
    for (int i = PrimeraDeClave(claveHijo); i < DaTotal() && DaPorPosicion(i)->DaClave() == claveHijo; ++i) {
        if (TNodo* hallado = ubica(DaPorPosicion(i))) {
            return hallado;
        }
    }
    // When no node in the ordered run matches, every node with the child key is tried in list
    // order, which also covers a list out of key order.
    for (const auto& nodo : Elementos()) {
        if (nodo->DaClave() == claveHijo) {
            if (TNodo* hallado = ubica(nodo.get())) {
                return hallado;
            }
        }
    }
    return nullptr;
}

TNodo* TTodosLosNodos::DaNodoRaiz() const {
    return BuscaPrimero([](const TNodo* n) { return n->DaEsRaiz(); });
}

TNodo* TTodosLosNodos::DaPorPuntero(qint64 puntero) const {
    return BuscaPorId(puntero, [](TNodo* n) { return n->GetPuntero(); });
}

TNodo* TTodosLosNodos::DaPorPunteroConcepto(qint64 puntero) const {
    if (puntero == 0) {
        return nullptr; // 0 is no id, and a node without a concept reads as 0
    }
    return BuscaPorId(puntero, [](TNodo* n) { return n->Concepto ? n->Concepto->GetPuntero() : 0; });
}

int TTodosLosNodos::DaPosicionHijo(const TNodo* nodo) const {
    if (!nodo || !nodo->Padre) {
        return -1;
    }
    return static_cast<int>(nodo->Padre->Hijos.indexOf(nodo));
}

int TTodosLosNodos::DaMayorNivel() const {
    int mayor = 0;
    for (const auto& nodo : Elementos()) {
        mayor = std::max(mayor, nodo->DaNivel());
    }
    return mayor;
}

bool TTodosLosNodos::IntercambiaHijos(TNodo* a, TNodo* b) {
    // Both nodes must share one parent and appear in its Hijos; only their places in that list
    // change.
    if (!a || !b || !a->Padre || a->Padre != b->Padre) {
        return false;
    }
    QList<TNodo*>& hijos = a->Padre->Hijos;
    const qsizetype ia = hijos.indexOf(a);
    const qsizetype ib = hijos.indexOf(b);
    if (ia < 0 || ib < 0) {
        return false;
    }
    hijos.swapItemsAt(ia, ib);
    return true;
}

bool TTodosLosNodos::ExportaPorConceptoCodigoSin(const QString& fichero) const {
    QStringList claves;
    // One line per node, in list order; a key shared by several nodes is written once for each of
    // them.
    for (const auto& nodo : Elementos()) {
        claves.append(nodo->DaClave());
    }
    return platform::writeTextLines(fichero, claves);
}
