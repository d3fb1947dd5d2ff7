#pragma once

#include <QHash>
#include <QList>
#include <QStringView>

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

    // The first node, in list order, of the child code that hangs under a node of the parent
    // code or has no parent; a parentless one is hung on the way under the first node of the
    // parent code. When that would close a loop it stays where it was, the search goes on, and
    // ciclo is set.
    TNodo* DaNodoPorPadreHijo(QStringView codigoPadre, QStringView codigoHijo, bool& ciclo);

private:
    struct TSinPadre {
        QList<int> posiciones;   // ascending
        qsizetype siguiente = 0; // those before it have been hung
    };

    TNodo* Nodo(int posicion) const;
    // The first position of a key, which also names it below; -1 when no node has it.
    int DaPrimero(QStringView clave) const { return Primero.value(clave, -1); }
    // A parent key and a key, each named by its first position.
    static quint64 DaPar(int primeroPadre, int primero);
    // The parents' side of the index, made when it is first needed.
    void IndexaPadres();

    const TTodosLosNodos& Nodos;
    int Total = 0;                   // the nodes indexed
    QHash<QStringView, int> Primero; // key (the concepts' own text) -> first position of a node of
                                     // that key: where a parentless node of a child code is hung
    bool PadresIndexados = false;
    QHash<quint64, int> PrimeroBajoPadre; // parent key and key -> first position under it
    QHash<int, TSinPadre> SinPadre;       // key -> parentless positions
};
