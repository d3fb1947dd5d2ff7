#include "budget/IndiceNodosBC3.h"

#include "budget/Textos.h"
#include "budget/TodosLosNodos.h"

TIndiceNodosBC3::TIndiceNodosBC3(const TTodosLosNodos& nodos) : Nodos(nodos) {
    // In key order the nodes of one key stand together: one look-up per run. Out of order, a key's
    // run reaches from its first node to its last.
    TRacha* racha = nullptr;
    const QString* anterior = nullptr;
    for (int i = 0; i < nodos.DaTotal(); ++i) {
        const QString& clave = nodos.DaPorPosicion(i)->DaClave();
        if (!racha || *anterior != clave) {
            const qsizetype claves = Rachas.DaTotal();
            racha = &Rachas.Anade(clave, {i, i, false});
            EnOrden = EnOrden && Rachas.DaTotal() > claves;
        }
        racha->fin = i + 1;
        anterior = &clave;
    }
}

quint64 TIndiceNodosBC3::DaPar(int primeroPadre, int primero) {
    return static_cast<quint64>(static_cast<quint32>(primeroPadre)) << 32 | static_cast<quint32>(primero);
}

void TIndiceNodosBC3::IndexaPadres(QStringView clave, TRacha& racha) {
    racha.indexada = true;
    for (int i = racha.inicio; i < racha.fin; ++i) {
        const TNodo* nodo = Nodo(i);
        if (!EnOrden && nodo->DaClave() != clave) {
            continue; // another key's, in a list out of order
        }
        if (nodo->Padre) {
            const quint64 par = DaPar(Rachas.DaValor(nodo->Padre->DaClave()).inicio, racha.inicio);
            if (!PrimeroBajoPadre.contains(par)) {
                PrimeroBajoPadre.insert(par, i);
            }
        } else {
            SinPadre[racha.inicio].posiciones.append(i);
        }
    }
}

TNodo* TIndiceNodosBC3::DaNodoPorPadreHijo(QStringView codigoPadre, QStringView codigoHijo, bool& ciclo) {
    ciclo = false;
    QString espacioPadre;
    QString espacioHijo;
    const QStringView clavePadre = DaClaveVista(codigoPadre, espacioPadre);
    const QStringView clave = DaClaveVista(codigoHijo, espacioHijo);
    const TRacha* padre = Rachas.Busca(clavePadre);
    TRacha* hijos = Rachas.Busca(clave);
    if (!padre || !hijos) {
        return nullptr; // nothing hangs under a code without nodes, and no parentless node is hung
    }
    if (hijos->fin - hijos->inicio <= RachaCorta) {
        return RecorreRacha(*hijos, clave, clavePadre, Nodo(padre->inicio), ciclo);
    }
    return BuscaEnIndice(clave, *hijos, padre->inicio, ciclo);
}

TNodo* TIndiceNodosBC3::RecorreRacha(const TRacha& racha, QStringView clave, QStringView clavePadre,
                                     TNodo* primerPadre, bool& ciclo) const {
    for (int i = racha.inicio; i < racha.fin; ++i) {
        TNodo* nodo = Nodo(i);
        if (!EnOrden && nodo->DaClave() != clave) {
            continue; // another key's, in a list out of order
        }
        if (nodo->Padre) {
            if (nodo->Padre->DaClave() == clavePadre) {
                return nodo;
            }
        } else if (primerPadre->EnlazaHijo(nodo)) {
            return nodo;
        } else {
            ciclo = true;
        }
    }
    return nullptr;
}

TNodo* TIndiceNodosBC3::BuscaEnIndice(QStringView clave, TRacha& racha, int primeroPadre, bool& ciclo) {
    if (!racha.indexada) {
        IndexaPadres(clave, racha);
    }
    const quint64 par = DaPar(primeroPadre, racha.inicio);
    const int bajoPadre = PrimeroBajoPadre.value(par, -1);
    const auto sinPadre = SinPadre.find(racha.inicio);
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
            if (Nodo(primeroPadre)->EnlazaHijo(hijo)) {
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
