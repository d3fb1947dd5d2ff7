#pragma once

#include "budget/ListaPropia.h"
#include "budget/Nodo.h"
#include "platform/TextCompare.h"

#include <QString>
#include <vector>

class TMedicion;

// Every node of a budget, owned; kept in key order by the BC3 reader and in id order by the B5D
// reader. The key of a node is its concept's key (the empty key without a concept).
class TTodosLosNodos final : public TListaPropia<TNodo> {
public:
    explicit TTodosLosNodos(TMedicion* medicion) : Medicion(medicion) {}

    // Frees every node and restarts the numbering.
    void Nulo();
    TMedicion* DaMedicionPadre() const { return Medicion; }

    // Adds a node, a copy of the given one when there is one (see TNodo::operator=; the parent
    // link is copied, the parent's children are not changed), at the end or, when sorted, at its
    // place in key order. A node without a number takes the next one.
    TNodo* AnadeNodo(const TNodo* nodo, bool ordenado);
    // The index after which a node's key belongs in a list in key order; -1 when none is found.
    int PosicionInsercion(const TNodo* nodo) const;
    void Ordena();
    void OrdenaPuntero();
    // Puts the node at posiciones[0] first, the one at posiciones[1] second, and so on; false, and
    // the list as it was, unless posiciones holds every position of the list once.
    bool OrdenaComo(const std::vector<int>& posiciones) { return Reordena(posiciones); }

    // A node of a code ("#" signs ignored), by binary search alone: the list must be in key order.
    TNodo* DaPorNodo(const QString& codigo) const;
    // The node of a child code under a parent code ("#" ignored): the first node of the child
    // code, in list order, that hangs under a node of the parent code or has no parent; a
    // parentless one is hung, on the way, under the first node of the parent code, unless that
    // would close a loop, in which case it stays unattached and the search goes on. Fast on a
    // list in key order; on a list in another order it still finds a node, maybe another one of
    // the same codes.
    TNodo* DaNodoPorPadreHijo(const QString& codigoPadre, const QString& codigoHijo) const;
    // The first node whose concept's code contains "##".
    TNodo* DaNodoRaiz() const;
    // The node of an id: binary search (meaningful after OrdenaPuntero), then a scan. Nodes read
    // on the way without an id get one.
    TNodo* DaPorPuntero(qint64 puntero) const;
    // The first node whose concept has the id; concepts read without an id get one.
    TNodo* DaPorPunteroConcepto(qint64 puntero) const;
    int DaPosicionPorNodo(const TNodo* nodo) const { return DaPosicion(nodo); }
    // 0-based place among its parent's children; -1 without a parent or when not there.
    int DaPosicionHijo(const TNodo* nodo) const;
    int DaMayorNivel() const;
    // Exchanges two children of the same parent.
    bool IntercambiaHijos(TNodo* a, TNodo* b);
    // Writes the key of every node, one a line, in list order; false when the file could not be
    // written.
    bool ExportaPorConceptoCodigoSin(const QString& fichero) const;

    TMedicion* Medicion; // the budget that holds the list, not owned
    int Contador = 0;    // nodes added by AnadeNodo since the last reset

private:
    int DaLugarOrdenado(const TNodo* nodo) const;
    // The first position whose key is not before the given one, in a list in key order.
    int PrimeraDeClave(const QString& clave) const;
    // A node of the key: the first in list order when the list is in key order.
    TNodo* DaPrimeroDeClave(const QString& clave) const;
};

// The key order of two nodes, in the locale's order taken once for a whole sort.
int OrdenacionNodos(const TNodo* a, const TNodo* b, const platform::TextOrder& orden);
int OrdenacionNodosPuntero(TNodo* a, TNodo* b);
