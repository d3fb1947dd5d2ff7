#include "budget/IndiceNodosBC3.h"

#include "budget/Textos.h"
#include "budget/TodosLosNodos.h"

TIndiceNodosBC3::TIndiceNodosBC3(const TTodosLosNodos& nodos) : Nodos(nodos), Total(nodos.DaTotal()) {
    // In key order the nodes of one key stand together: one entry per run.
    const QString* anterior = nullptr;
    for (int i = 0; i < Total; ++i) {
        const QString& clave = nodos.DaPorPosicion(i)->DaClave();
        if ((!anterior || *anterior != clave) && !Primero.contains(clave)) {
            Primero.insert(clave, i);
        }
        anterior = &clave;
    }
}

void TIndiceNodosBC3::IndexaPadres() {
    PadresIndexados = true;
    for (int i = 0; i < Total; ++i) {
        const TNodo* nodo = Nodo(i);
        if (nodo->Padre) {
            const TPar par(nodo->Padre->DaClave(), nodo->DaClave());
            if (!PrimeroBajoPadre.contains(par)) {
                PrimeroBajoPadre.insert(par, i);
            }
        } else {
            SinPadre[nodo->DaClave()].posiciones.append(i);
        }
    }
}

TNodo* TIndiceNodosBC3::DaNodoPorPadreHijo(const QString& codigoPadre, const QString& codigoHijo,
                                           bool& ciclo) {
    ciclo = false;
    if (!PadresIndexados) {
        IndexaPadres();
    }
    const TPar par(DaClave(codigoPadre), DaClave(codigoHijo));
    const auto padre = Primero.constFind(par.first);
    if (padre == Primero.cend()) {
        return nullptr; // nothing hangs under a code without nodes, and no parentless node is hung
    }
    const int bajoPadre = PrimeroBajoPadre.value(par, -1);
    const auto sinPadre = SinPadre.find(par.second);
    if (sinPadre != SinPadre.end()) {
        TSinPadre& lugares = *sinPadre;
        while (lugares.siguiente < lugares.posiciones.size() &&
               Nodo(lugares.posiciones[lugares.siguiente])->Padre) {
            ++lugares.siguiente;
        }
        for (qsizetype i = lugares.siguiente; i < lugares.posiciones.size(); ++i) {
            const int posicion = lugares.posiciones[i];
            if (bajoPadre >= 0 && bajoPadre < posicion) {
                break;
            }
            TNodo* hijo = Nodo(posicion);
            if (hijo->Padre) {
                continue;
            }
            if (Nodo(*padre)->EnlazaHijo(hijo)) {
                PrimeroBajoPadre.insert(par, posicion);
                return hijo;
            }
            ciclo = true;
        }
    }
    return bajoPadre >= 0 ? Nodo(bajoPadre) : nullptr;
}

TNodo* TIndiceNodosBC3::Nodo(int posicion) const {
    return Nodos.DaPorPosicion(posicion);
}
