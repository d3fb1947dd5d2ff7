#pragma once

#include "budget/Secuencias.h"
#include "budget/SumasPrefijo.h"

#include <QHash>
#include <QString>
#include <QStringView>

class TNodo;
class TTodosLosNodos;

// The look-ups and insertions of the BC3 decomposition pass without moving the list's nodes at every
// insertion. The list, in key order, is a row of runs of nodes of one key; a node added in the pass
// only lengthens the run of its key. The index keeps each run's length and its nodes in order, and
// answers DaPorNodo and places each added node by the list's own halvings, told where each position
// falls against the run of the sought key: so it answers, copy by copy, what the list would answer
// with every copy inserted in key order, in logarithmic time. Meanwhile the list gets the added
// nodes at its end, so that no node moves and the index can hold them by their positions; Ordena
// gives the list the index's order.
class TIndiceDescomposicionBC3 final {
public:
    // A node found by DaPorNodo, with the run of its key as it stood, for AnadeOtroLugar.
    struct THallado {
        TNodo* nodo = nullptr;
        int rango = -1; // of its key among the list's keys, in key order
        int inicio = 0; // the run's first position in the list
        int total = 0;  // the run's nodes
    };

    // From the list as it stands, which must be in key order.
    explicit TIndiceDescomposicionBC3(TTodosLosNodos& nodos);

    // The node of a code ("#" signs ignored) that the list's DaPorNodo meets; a null node when
    // none.
    THallado DaPorNodo(QStringView codigo) const;
    // Adds to the list the node of a further place of a concept, where a sorted insertion would put
    // it: the values of the node found (see TNodo::operator=), without parent, children or lines,
    // and the next number (see TTodosLosNodos::AnadeNodo). Nothing may be added between the search
    // and this.
    TNodo* AnadeOtroLugar(const THallado& hallado);
    // Puts the list's nodes in the index's order, which is key order.
    void Ordena();

private:
    // The run of a key, without a node; a rango of -1 when the list holds no node of it.
    THallado DaRacha(QStringView clave) const;

    TTodosLosNodos& Nodos;
    int Total = 0;                  // the nodes of the list
    QHash<QStringView, int> Rangos; // key (the concepts' own text) -> its rank
    TSecuencias<int> Rachas;        // per rank, its run's nodes in order, by their positions in the list
    TSumasPrefijo LongitudesRachas; // per rank
};
