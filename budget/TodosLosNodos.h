#pragma once

#include "budget/ListaPropia.h"
#include "budget/Nodo.h"
#include "budget/Piscina.h"
#include "platform/TextCompare.h"

#include <QString>
#include <vector>

class TMedicion;
class TTodosLosConceptos;

// Every node of a budget, owned; kept in key order by the BC3 reader and in id order by the B5D
// reader. The key of a node is its concept's key (the empty key without a concept).
class TTodosLosNodos final : public TListaPropia<TNodo, TDestruye<TNodo>> {
public:
    explicit TTodosLosNodos(TMedicion* medicion) : Medicion(medicion) {}
    TTodosLosNodos(const TTodosLosNodos&) = delete;
    TTodosLosNodos& operator=(const TTodosLosNodos&) = delete;
    // The nodes go before the room that the pool holds for them.
    ~TTodosLosNodos() { Nulo(); }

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

    // Subtree edits. Every move goes through TNodo::EnlazaHijo, so no edit closes a loop.

    // Deletes the node and every node below it: each is taken out of its parent's children,
    // emptied (no concept, parent, children or lines) and marked Borrado, and stays in the list
    // until the list is freed. False, changing nothing, when the list does not hold the node; a
    // child that it does not hold is reported ("Nodo no existente") and left as it is.
    bool BorraNodo(TNodo* nodo);
    // Deletes every child subtree of the node; a child that the list does not hold is reported
    // and stays among the children.
    bool BorraHijos(TNodo* nodo);
    // Moves the source's children, in order, to the end of the target's and deletes the source
    // through its own list. Gives the target; null, changing nothing, when the target lies in the
    // source's subtree (the source itself included) or in another list than the source, or when
    // the source is in no list.
    TNodo* FusionaNodos(TNodo* destino, TNodo* origen);
    // Copies the subtree of a node (of this list or another) into this list, under the parent
    // when one is given, and leaves the list in key order. Each copy takes the concept of its
    // code from the concept list, which gets a copy of any concept it lacks; a node without a
    // concept is copied without one. A copy's quantity is its original's rolled-up quantity, its
    // factor the original's DaFactor, its lines copies of the original's; it gets no id, number,
    // tag, kind, flags or note. Gives the copy of the node.
    TNodo* ClonaAnade(const TNodo* origen, TNodo* padre, TTodosLosConceptos& conceptos);

    TMedicion* Medicion; // the budget that holds the list, not owned
    int Contador = 0;    // nodes added by AnadeNodo since the last reset

private:
    // A new node of the pool, at the end of the list.
    TNodo* AgregaNuevo() { return Agrega(TPuntero(Piscina.Nuevo())); }
    int DaLugarOrdenado(const TNodo* nodo) const;
    // The first position whose key is not before the given one, in a list in key order.
    int PrimeraDeClave(const QString& clave) const;
    // A node of the key: the first in list order when the list is in key order.
    TNodo* DaPrimeroDeClave(const QString& clave) const;
    // ClonaAnade's copy, appended, without a parent; no deeper than ProfundidadMaxima levels.
    TNodo* ClonaSubarbol(const TNodo& origen, TTodosLosConceptos& conceptos, int profundidad);

    TPiscina<TNodo> Piscina; // the room of the nodes, freed with the list
};

// The key order of two nodes, in the locale's order taken once for a whole sort.
int OrdenacionNodos(const TNodo* a, const TNodo* b, const platform::TextOrder& orden);
int OrdenacionNodosPuntero(TNodo* a, TNodo* b);
