#pragma once

#include "budget/TablaClaves.h"

#include <QHash>
#include <QList>
#include <QStringView>
#include <vector>

class TNodo;
class TTodosLosNodos;

// The measurement reader's look-up of a node by its parent's code and its own, in constant time,
// so that reading stays linear in the file's size. Built from the node list as it stands (in key
// order), the index answers as the list's own DaNodoPorPadreHijo does. The list must not be
// reordered, nor its concepts' codes changed, while the index is in use; nodes appended at its end
// are not seen.
class TIndiceNodosBC3 final {
public:
    explicit TIndiceNodosBC3(const TTodosLosNodos& nodos);

    // The runs of a parent code's key and of a child code's, each -1 when the list has no node of it.
    struct TRachas {
        int padre = -1;
        int hijos = -1;
    };
    // Reads the index only: several threads may look codes up at once.
    TRachas DaRachas(QStringView codigoPadre, QStringView codigoHijo) const;

    // The first node, in list order, of the child code that hangs under a node of the parent
    // code or has no parent; a parentless one is hung on the way under the first node of the
    // parent code. When that would close a loop it stays where it was, the search goes on, and
    // ciclo is set.
    TNodo* DaNodoPorPadreHijo(QStringView codigoPadre, QStringView codigoHijo, bool& ciclo) {
        return DaNodoPorPadreHijo(codigoPadre, codigoHijo, DaRachas(codigoPadre, codigoHijo), ciclo);
    }
    // The same with the codes' runs looked up already.
    TNodo* DaNodoPorPadreHijo(QStringView codigoPadre, QStringView codigoHijo, const TRachas& rachas,
                              bool& ciclo);

private:
    // The positions of a key's nodes, which stand together in key order; its first position also
    // names the key below.
    struct TRacha {
        int inicio = 0;
        int fin = 0;
        bool indexada = false; // its nodes are in PrimeroBajoPadre and SinPadre
    };
    struct TSinPadre {
        QList<int> posiciones;   // ascending
        qsizetype siguiente = 0; // those before it have been hung
    };

    // A run that is looked through, node by node, rather than indexed.
    static constexpr int RachaCorta = 8;

    TNodo* Nodo(int posicion) const;
    // The list's own scan, over the nodes of the run, for the child key under the parent key.
    TNodo* RecorreRacha(const TRacha& racha, QStringView clave, QStringView clavePadre, TNodo* primerPadre,
                        bool& ciclo) const;
    // The same from the run's index.
    TNodo* BuscaEnIndice(QStringView clave, TRacha& racha, int primeroPadre, bool& ciclo);
    // The first position of a key's run; 0 for a key without nodes.
    int DaInicio(QStringView clave) const;
    // A parent key and a key, each named by its first position.
    static quint64 DaPar(int primeroPadre, int primero);
    // The run's nodes by their parents' keys, made when a record first names the run's key: only
    // a record of that key changes them.
    void IndexaPadres(QStringView clave, TRacha& racha);

    const TTodosLosNodos& Nodos;
    TTablaClaves<int> Claves; // key (the concepts' own text) -> its run in Rachas
    std::vector<TRacha> Rachas;
    QHash<quint64, int> PrimeroBajoPadre; // parent key and key -> first position under it
    QHash<int, TSinPadre> SinPadre;       // key -> parentless positions
    // No key's nodes are split by another's: a run holds its key's nodes only, and they need not be
    // told apart from others by their keys, which each take a read of the node and of its concept.
    bool EnOrden = true;
};
