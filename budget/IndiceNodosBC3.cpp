/*
 * Indexes a node list by runs of one key, so that the BC3 decomposition can find the node to hang
 * under a parent. The constructor finds where runs start, in pieces on several threads, and maps
 * each key to one run; DaRachas turns codes into run numbers, and DaNodoPorPadreHijo scans a short
 * run or, for a long one, builds once a table of the first node under each parent run and the list
 * of parentless nodes. Nodes are held by their list positions, so they must not move while the
 * index is used.
 */
#include "budget/IndiceNodosBC3.h"

#include "budget/Piezas.h"
#include "budget/Textos.h"
#include "budget/TodosLosNodos.h"
#include "platform/PageAllocator.h"
#include "platform/Pieces.h"

namespace {

// The places, from one to another (that one left out), where a run of a key's nodes begins: where a
// node's key is not the one before it.
platform::PageVector<int> DaComienzos(const TTodosLosNodos& nodos, qsizetype desde, qsizetype hasta) {
    platform::PageVector<int> comienzos;
    // A piece that does not open the list compares with the node just before it, so a run crossing
    // a piece boundary starts only once.
    const QString* anterior =
        desde > 0 ? &nodos.DaPorPosicion(static_cast<int>(desde - 1))->DaClave() : nullptr;
    for (auto i = static_cast<int>(desde); i < hasta; ++i) {
        const QString& clave = nodos.DaPorPosicion(i)->DaClave();
        if (!anterior || *anterior != clave) {
            comienzos.push_back(i);
        }
        anterior = &clave;
    }
    return comienzos;
}

} // namespace

TIndiceNodosBC3::TIndiceNodosBC3(const TTodosLosNodos& nodos) : Nodos(nodos) {
    // In key order the nodes of one key stand together: one look-up per run. The runs of a large list
    // are found in pieces on several threads. Out of order, a key's run reaches from its first node
    // to its last.
    std::vector<platform::PageVector<int>> piezas;
    qsizetype total = 0;
    // Pieces are joined in list order, so the starts stay ascending.
    for (auto& pieza : platform::startInPieces(
             nodos.DaTotal(), DaLanzamientoPiezas(nodos.DaTotal()),
             [&nodos](qsizetype desde, qsizetype hasta) { return DaComienzos(nodos, desde, hasta); })) {
        piezas.push_back(pieza.get());
        total += static_cast<qsizetype>(piezas.back().size());
    }
    // Sized for the number of starts, which is at least the number of keys.
    Claves = TTablaClaves<int>(total);
    Rachas.reserve(static_cast<std::size_t>(total));
    TRacha* racha = nullptr;
    for (const platform::PageVector<int>& comienzos : piezas) {
        for (const int inicio : comienzos) {
            if (racha) {
                // The previous run ends where the next one starts; a recurring key's first run is
                // extended here instead.
                racha->fin = inicio;
            }
            const auto nueva = static_cast<int>(Rachas.size());
            const int indice = Claves.Anade(nodos.DaPorPosicion(inicio)->DaClave(), nueva);
            // For keys A A B A the starts are 0, 2 and 3; A's first run gets 0 to 2 and B's 2 to
            // 3, then A's run is taken again and the end below gives it 0 to 4, covering B's node
            // at 2, so EnOrden turns false.
            if (indice == nueva) {
                Rachas.push_back({inicio, inicio, false});
            } else {
                EnOrden = false;
            }
            racha = &Rachas[static_cast<std::size_t>(indice)];
        }
    }
    if (racha) {
        // The last run reaches the list's end.
        racha->fin = nodos.DaTotal();
    }
}

TIndiceNodosBC3::TRachas TIndiceNodosBC3::DaRachas(QStringView codigoPadre, QStringView codigoHijo) const {
    QString espacio;
    const int padre = Claves.DaValor(DaClaveVista(codigoPadre, espacio), -1);
    return {padre, Claves.DaValor(DaClaveVista(codigoHijo, espacio), -1)};
}

int TIndiceNodosBC3::DaInicio(QStringView clave) const {
    const int racha = Claves.DaValor(clave, -1);
    // A run is named by its start position; an unknown key gives 0.
    return racha < 0 ? 0 : Rachas[static_cast<std::size_t>(racha)].inicio;
}

quint64 TIndiceNodosBC3::DaPar(int primeroPadre, int primero) {
    // The parent run's start goes in the high 32 bits and the child run's start in the low: starts
    // 3 and 7 give 3 << 32 | 7.
    return static_cast<quint64>(static_cast<quint32>(primeroPadre)) << 32 | static_cast<quint32>(primero);
}

void TIndiceNodosBC3::IndexaPadres(QStringView clave, TRacha& racha) {
    // Marked first, so the run is indexed once.
    racha.indexada = true;
    for (int i = racha.inicio; i < racha.fin; ++i) {
        const TNodo* nodo = Nodo(i);
        if (!EnOrden && nodo->DaClave() != clave) {
            continue; // another key's, in a list out of order
        }
        if (nodo->Padre) {
            // The parent is keyed by its key's run, not by the node itself, and only the first
            // position met under it is kept.
            const quint64 par = DaPar(DaInicio(nodo->Padre->DaClave()), racha.inicio);
            if (!PrimeroBajoPadre.contains(par)) {
                PrimeroBajoPadre.insert(par, i);
            }
        } else {
            // Positions go in ascending order, which the search below relies on.
            SinPadre[racha.inicio].posiciones.append(i);
        }
    }
}

TNodo* TIndiceNodosBC3::DaNodoPorPadreHijo(QStringView codigoPadre, QStringView codigoHijo,
                                           const TRachas& rachas, bool& ciclo) {
    ciclo = false;
    // Either code having no nodes gives null with no cycle reported.
    if (rachas.padre < 0 || rachas.hijos < 0) {
        return nullptr; // nothing hangs under a code without nodes, and no parentless node is hung
    }
    QString espacioPadre;
    QString espacioHijo;
    const QStringView clavePadre = DaClaveVista(codigoPadre, espacioPadre);
    const QStringView clave = DaClaveVista(codigoHijo, espacioHijo);
    const TRacha& padre = Rachas[static_cast<std::size_t>(rachas.padre)];
    TRacha& hijos = Rachas[static_cast<std::size_t>(rachas.hijos)];
    // Short runs are scanned directly; longer ones pay once for indexing.
    if (hijos.fin - hijos.inicio <= RachaCorta) {
        // The child always hangs under the first node of the parent's run.
        return RecorreRacha(hijos, clave, clavePadre, Nodo(padre.inicio), ciclo);
    }
    return BuscaEnIndice(clave, hijos, padre.inicio, ciclo);
}

TNodo* TIndiceNodosBC3::RecorreRacha(const TRacha& racha, QStringView clave, QStringView clavePadre,
                                     TNodo* primerPadre, bool& ciclo) const {
    for (int i = racha.inicio; i < racha.fin; ++i) {
        TNodo* nodo = Nodo(i);
        if (!EnOrden && nodo->DaClave() != clave) {
            continue; // another key's, in a list out of order
        }
        if (nodo->Padre) {
            // A child already hung under a node of the parent's key is taken as it stands.
            if (nodo->Padre->DaClave() == clavePadre) {
                return nodo;
            }
        } else if (primerPadre->EnlazaHijo(nodo)) {
            return nodo;
        } else {
            // A refused link counts as a cycle and the scan goes on to the run's next node.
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
        // Entries at the front that have since gained a parent are skipped for good by advancing
        // siguiente.
        while (lugares.siguiente < lugares.posiciones.size() &&
               Nodo(lugares.posiciones[lugares.siguiente])->Padre) {
            ++lugares.siguiente;
        }
        for (qsizetype i = lugares.siguiente; i < lugares.posiciones.size(); ++i) {
            const int posicion = lugares.posiciones[i];
            // A parentless node is taken only before the first node already under this parent,
            // giving the node that a scan in list order would meet first.
            if (bajoPadre >= 0 && bajoPadre < posicion) {
                break;
            }
            TNodo* hijo = Nodo(posicion);
            if (hijo->Padre) {
                continue;
            }
            if (Nodo(primeroPadre)->EnlazaHijo(hijo)) {
                // The node just hung lies before any earlier one under this parent, so it becomes
                // the first.
                PrimeroBajoPadre.insert(par, posicion);
                return hijo;
            }
            ciclo = true;
        }
    }
    // When no parentless node could be hung, the node already under the parent is given, or null
    // if there is none.
    return bajoPadre >= 0 ? Nodo(bajoPadre) : nullptr;
}

TNodo* TIndiceNodosBC3::Nodo(int posicion) const {
    return Nodos.DaPorPosicion(posicion);
}
