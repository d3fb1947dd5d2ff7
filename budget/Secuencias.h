#pragma once

#include <QtGlobal>
#include <utility>
#include <vector>

// Many sequences of items, each with insertion and look-up at a position in logarithmic time, so
// that a sequence that grows by tens of thousands of insertions in its middle stays cheap. Each
// sequence is a tree whose shape a random priority per item keeps balanced (a treap ordered by
// position); all trees share one pool. The priorities come from a fixed seed: every run builds
// the same trees.
template <typename T> class TSecuencias final {
public:
    // A new empty sequence; its number (0, 1, 2 ...).
    int Nueva() {
        Raices.push_back(Ninguno);
        return static_cast<int>(Raices.size()) - 1;
    }
    int DaTotal(int secuencia) const { return Total(Raices[Indice(secuencia)]); }

    // The item at a position (from 0) of a sequence; the position must be in it.
    const T& DaEn(int secuencia, int posicion) const {
        int nudo = Raices[Indice(secuencia)];
        for (;;) {
            const TNudo& n = Nudos[Indice(nudo)];
            const int izquierdos = Total(n.izquierdo);
            if (posicion == izquierdos) {
                return n.valor;
            }
            if (posicion < izquierdos) {
                nudo = n.izquierdo;
            } else {
                posicion -= izquierdos + 1;
                nudo = n.derecho;
            }
        }
    }

    // Inserts an item before the one at the position; at the end when the position is the count.
    void Inserta(int secuencia, int posicion, T valor) {
        Nudos.push_back(TNudo{std::move(valor), DaPrioridad(), Ninguno, Ninguno, 1});
        const int nuevo = static_cast<int>(Nudos.size()) - 1;
        int& raiz = Raices[Indice(secuencia)];
        const auto [antes, despues] = Parte(raiz, posicion);
        raiz = Une(Une(antes, nuevo), despues);
    }

    // Calls haz(item) for every item of a sequence, in order.
    template <typename Accion> void Recorre(int secuencia, Accion haz) const {
        std::vector<int> pendientes;
        int nudo = Raices[Indice(secuencia)];
        while (nudo != Ninguno || !pendientes.empty()) {
            for (; nudo != Ninguno; nudo = Nudos[Indice(nudo)].izquierdo) {
                pendientes.push_back(nudo);
            }
            nudo = pendientes.back();
            pendientes.pop_back();
            haz(Nudos[Indice(nudo)].valor);
            nudo = Nudos[Indice(nudo)].derecho;
        }
    }

private:
    static constexpr int Ninguno = -1;

    struct TNudo {
        T valor;
        quint32 prioridad; // a parent's is never below its children's
        int izquierdo;
        int derecho;
        int total; // items of the subtree
    };

    static std::size_t Indice(int i) { return static_cast<std::size_t>(i); }
    int Total(int nudo) const { return nudo == Ninguno ? 0 : Nudos[Indice(nudo)].total; }
    void Recuenta(int nudo) {
        TNudo& n = Nudos[Indice(nudo)];
        n.total = Total(n.izquierdo) + 1 + Total(n.derecho);
    }

    // xorshift32: cheap, and good enough for balance.
    quint32 DaPrioridad() {
        Semilla ^= Semilla << 13;
        Semilla ^= Semilla >> 17;
        Semilla ^= Semilla << 5;
        return Semilla;
    }

    // Splits a tree into its first `posicion` items and the rest. (No item is added while trees are
    // split or joined, so references into the pool hold.)
    std::pair<int, int> Parte(int nudo, int posicion) {
        if (nudo == Ninguno) {
            return {Ninguno, Ninguno};
        }
        TNudo& n = Nudos[Indice(nudo)];
        const int izquierdos = Total(n.izquierdo);
        if (posicion <= izquierdos) {
            const auto [antes, despues] = Parte(n.izquierdo, posicion);
            n.izquierdo = despues;
            Recuenta(nudo);
            return {antes, nudo};
        }
        const auto [antes, despues] = Parte(n.derecho, posicion - izquierdos - 1);
        n.derecho = antes;
        Recuenta(nudo);
        return {nudo, despues};
    }

    // Joins two trees, every item of the first before every item of the second.
    int Une(int primero, int segundo) {
        if (primero == Ninguno || segundo == Ninguno) {
            return primero == Ninguno ? segundo : primero;
        }
        TNudo& a = Nudos[Indice(primero)];
        TNudo& b = Nudos[Indice(segundo)];
        if (a.prioridad >= b.prioridad) {
            a.derecho = Une(a.derecho, segundo);
            Recuenta(primero);
            return primero;
        }
        b.izquierdo = Une(primero, b.izquierdo);
        Recuenta(segundo);
        return segundo;
    }

    std::vector<TNudo> Nudos; // every item of every sequence
    std::vector<int> Raices;  // per sequence: its tree's root, or Ninguno
    quint32 Semilla = 2463534242u;
};
