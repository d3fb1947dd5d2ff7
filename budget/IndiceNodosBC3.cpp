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

quint64 TIndiceNodosBC3::DaPar(int primeroPadre, int primero) {
    return static_cast<quint64>(static_cast<quint32>(primeroPadre)) << 32 | static_cast<quint32>(primero);
}

void TIndiceNodosBC3::IndexaPadres() {
    PadresIndexados = true;
    for (int i = 0; i < Total; ++i) {
        const TNodo* nodo = Nodo(i);
        const int primero = DaPrimero(nodo->DaClave());
        if (nodo->Padre) {
            const quint64 par = DaPar(DaPrimero(nodo->Padre->DaClave()), primero);
            if (!PrimeroBajoPadre.contains(par)) {
                PrimeroBajoPadre.insert(par, i);
            }
        } else {
            SinPadre[primero].posiciones.append(i);
        }
    }
}

TNodo* TIndiceNodosBC3::DaNodoPorPadreHijo(QStringView codigoPadre, QStringView codigoHijo, bool& ciclo) {
    ciclo = false;
    if (!PadresIndexados) {
        IndexaPadres();
    }
    QString espacioPadre;
    QString espacioHijo;
    const int padre = DaPrimero(DaClaveVista(codigoPadre, espacioPadre));
    const int primeroHijo = DaPrimero(DaClaveVista(codigoHijo, espacioHijo));
    if (padre < 0 || primeroHijo < 0) {
        return nullptr; // nothing hangs under a code without nodes, and no parentless node is hung
    }
    const quint64 par = DaPar(padre, primeroHijo);
    const int bajoPadre = PrimeroBajoPadre.value(par, -1);
    const auto sinPadre = SinPadre.find(primeroHijo);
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
            if (Nodo(padre)->EnlazaHijo(hijo)) {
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
