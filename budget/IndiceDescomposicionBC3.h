#pragma once

#include "budget/Secuencias.h"
#include "budget/SumasPrefijo.h"
#include "budget/TablaClaves.h"

#include <QString>
#include <QStringView>
#include <vector>

class TNodo;
class TTodosLosNodos;

// The look-ups and insertions of the BC3 decomposition pass without moving the list's nodes at every
// insertion. The list, in key order, is a row of runs of nodes of one key; a node added in the pass
// only lengthens the run of its key. The index keeps each run's length and its nodes in order, and
// answers DaPorNodo and places each added node by the list's own halvings, told where each position
// falls against the run of the sought key: so it answers, copy by copy, what the list would answer
// with every copy inserted in key order, in logarithmic time; HazHijo does what the pass does for
// each child with that answer. Meanwhile the list gets the added nodes at its end, so that no node
// moves and the index can hold them by their positions; Ordena gives the list the index's order.
class TIndiceDescomposicionBC3 final {
public:
    // From the list as it stands, which must be in key order. While the index is in use, nodes of
    // the list are hung only through it, and their values other than Factor and Cantidad stay.
    explicit TIndiceDescomposicionBC3(TTodosLosNodos& nodos);

    // The rank of a code's key ("#" signs ignored) among the list's keys; -1 when the list holds no
    // node of it. It reads only the keys' table, made with the index: other threads may ask while
    // the index is in use.
    int DaRango(QStringView codigo) const;
    // The node of a code, by its key's rank, that the list's DaPorNodo meets; null when none.
    TNodo* DaPorNodo(int rango) const;
    // The node that takes a child of the code (by its key's rank) under the parent, hung under it by
    // EnlazaHijo: the node that DaPorNodo meets when it has no parent, else the node of a further place of
    // its concept, added to the list where a sorted insertion would put it, with the values of the node met
    // (see TNodo::operator=), no parent, children or lines, and the next number (see
    // TTodosLosNodos::AnadeNodo). Null when the list holds no node of the code. A node that hanging
    // would put in a loop is given unhung, and enlazado is false; the factor and the yield of one
    // hung are the caller's to set.
    TNodo* HazHijo(int rango, TNodo& padre, bool& enlazado);
    // Puts the list's nodes in the index's order, which is key order.
    void Ordena();

private:
    // The nodes of a key as they stand.
    struct TRacha {
        int rango = -1; // of the key among the list's keys, in key order; -1 for a key it lacks
        int inicio = 0; // the first position in the list
        int total = 0;
    };
    // Per rank: the run's node when it was the only one as the index was made, of which every
    // node added to the run is a copy; and how many of the run's nodes have no parent.
    struct TModelo {
        TNodo* nodo = nullptr;
        int sueltos = 0;
    };

    TRacha DaRacha(int rango) const;
    // The run's node that DaPorNodo meets.
    TNodo* DaHallado(const TRacha& racha) const;
    // Adds a copy of the model to the run, as HazHijo tells.
    TNodo* AnadeCopia(const TRacha& racha, const TNodo& modelo);

    TTodosLosNodos& Nodos;
    int Total = 0;                  // the nodes of the list
    TTablaClaves<int> Rangos;       // key (the concepts' own text) -> its rank
    TSecuencias<int> Rachas;        // per rank, its run's nodes in order, by their positions in the list
    TSumasPrefijo LongitudesRachas; // per rank
    std::vector<TModelo> Modelos;   // per rank
};
