/*
 * Edits on the node list: deleting a node with its subtree, deleting a node's children, merging
 * one node's children into another and copying a subtree into this list. Deleting and merging
 * relink nodes through TNodo's QuitaHijo and EnlazaHijo. Copies find or add their concepts by code
 * in the target concept list, so all copies of one code share a single concept there.
 */
#include "budget/Mensajes.h"
#include "budget/TodosLosConceptos.h"
#include "budget/TodosLosNodos.h"

#include <memory>

namespace {

// The concept of the same code in the list, or a copy of the concept added to it.
TConcepto* ConceptoEn(const TConcepto* concepto, TTodosLosConceptos& conceptos) {
    if (!concepto) {
        return nullptr;
    }
    // The match is by Codigo with any "#" kept in, not by the key without it.
    TConcepto* hallado = conceptos.DaPorTextoConcepto(concepto->Codigo);
    return hallado ? hallado : conceptos.Anade(concepto);
}

} // namespace

bool TTodosLosNodos::BorraNodo(TNodo* nodo) {
    // A negative position means the node is not in this list, and nothing is touched.
    if (!nodo || DaPosicion(nodo) < 0) {
        return false;
    }
    // The children are copied out first, because QuitaHijo and Nulo change the node's lists while
    // they are being walked.
    const QList<TNodo*> hijos = nodo->Hijos;
    if (nodo->Padre) {
        nodo->Padre->QuitaHijo(nodo);
    }
    // Emptied before its children are reached, so that any link that leads back to it ends here.
    nodo->Nulo();
    // The node is marked Borrado and is not freed here.
    nodo->Borrado = true;
    for (TNodo* hijo : hijos) {
        // A child that fails is reported, and the remaining children are still deleted.
        if (!BorraNodo(hijo)) {
            ApplicationMessageBox(QByteArrayLiteral("Nodo no existente"), QByteArray(), 0);
        }
    }
    return true;
}

bool TTodosLosNodos::BorraHijos(TNodo* nodo) {
    // A null node gives an empty list, and the call still returns true.
    const QList<TNodo*> hijos = nodo ? nodo->Hijos : QList<TNodo*>();
    for (TNodo* hijo : hijos) {
        if (BorraNodo(hijo)) {
            nodo->QuitaHijo(hijo); // already out unless its parent link pointed elsewhere
        } else {
            ApplicationMessageBox(QByteArrayLiteral("Nodo no existente TTodosLosNodos::BorraHijos"),
                                  QByteArray(), 0);
        }
    }
    return true;
}

TNodo* TTodosLosNodos::FusionaNodos(TNodo* destino, TNodo* origen) {
    // Null nodes, nodes of different lists and the case EsAscendienteOPropio reports are all
    // refused; nothing changes and null is returned.
    if (!destino || !origen || !origen->ListaNodos || destino->ListaNodos != origen->ListaNodos ||
        destino->EsAscendienteOPropio(origen)) {
        return nullptr;
    }
    const QList<TNodo*> hijos = origen->Hijos;
    for (TNodo* hijo : hijos) {
        destino->EnlazaHijo(hijo);
    }
    origen->ListaNodos->BorraNodo(origen);
    return destino;
}

TNodo* TTodosLosNodos::ClonaAnade(const TNodo* origen, TNodo* padre, TTodosLosConceptos& conceptos) {
    if (!origen) {
        return nullptr;
    }
    // Copies start at depth 0, so no more than TNodo::ProfundidadMaxima levels below the copied
    // node are followed.
    TNodo* copia = ClonaSubarbol(*origen, conceptos, 0);
    if (padre) {
        padre->EnlazaHijo(copia);
    }
    // Ordena runs after every copy that is added.
    Ordena();
    return copia;
}

TNodo* TTodosLosNodos::ClonaSubarbol(const TNodo& origen, TTodosLosConceptos& conceptos, int profundidad) {
    TNodo* copia = AgregaNuevo();
    copia->ListaNodos = this;
    // At the depth limit the copy stops without children, which also ends any loop among the
    // links.
    if (profundidad < TNodo::ProfundidadMaxima) {
        for (const TNodo* hijo : origen.Hijos) {
            copia->EnlazaHijo(ClonaSubarbol(*hijo, conceptos, profundidad + 1));
        }
    }
    copia->Concepto = ConceptoEn(origen.Concepto, conceptos);
    const TOcasionalesNodo& ocasionales = origen.Ocasionales.Da();
    // Only Posicion and Total of the occasional data are carried over.
    copia->Ocasionales.Fija(&TOcasionalesNodo::Posicion, ocasionales.Posicion);
    copia->Ocasionales.Fija(&TOcasionalesNodo::Total, ocasionales.Total);
    // The copy takes the values as DaFactor and DaMedicion return them.
    copia->Factor = origen.DaFactor();
    copia->Cantidad = origen.DaMedicion();
    for (int i = 0; i < origen.UnidadesMedicion.DaTotal(); ++i) {
        copia->AnadeUnidadMedicion(*origen.UnidadesMedicion.DaPorPosicion(i));
    }
    return copia;
}
