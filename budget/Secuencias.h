#pragma once

#include <QtGlobal>
#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Many sequences of small plain items, each with insertion and look-up at a position in
// logarithmic time, so that a sequence that grows by tens of thousands of insertions in its middle
// stays cheap. A sequence is a row of blocks of a few dozen items, kept in a tree whose shape a
// random priority per block keeps balanced (a treap ordered by position); all trees share one pool.
// A sequence of one item, as most are, keeps it beside its root and takes no block; a short one is
// one block. The priorities come from a fixed seed: every run builds the same trees.
template <typename T> class TSecuencias final {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    // A new empty sequence; its number (0, 1, 2 ...).
    int Nueva() {
        Raices.push_back({});
        return static_cast<int>(Raices.size()) - 1;
    }
    int DaTotal(int secuencia) const {
        const TRaiz& raiz = Raices[Indice(secuencia)];
        return raiz.nudo == Solo ? 1 : Total(raiz.nudo);
    }

    // The item at a position (from 0) of a sequence; the position must be in it.
    const T& DaEn(int secuencia, int posicion) const {
        const TRaiz& raiz = Raices[Indice(secuencia)];
        if (raiz.nudo == Solo) {
            return raiz.solo;
        }
        const auto [nudo, enBloque] = Localiza(raiz.nudo, posicion, false);
        return Nudos[Indice(nudo)].valores[enBloque];
    }

    // Inserts an item before the one at the position; at the end when the position is the count.
    void Inserta(int secuencia, int posicion, T valor) {
        TRaiz& primera = Raices[Indice(secuencia)];
        if (primera.nudo == Ninguno) {
            primera = {Solo, valor};
            return;
        }
        if (primera.nudo == Solo) {
            const int nudo = NuevoNudo(); // the pool may move, Raices not
            TNudo& bloque = Nudos[Indice(nudo)];
            bloque.valores[0] = primera.solo;
            bloque.cuenta = 1;
            bloque.total = 1;
            primera.nudo = nudo;
        }
        int& raiz = primera.nudo;
        Camino.clear();
        auto [nudo, enBloque] = Localiza(raiz, posicion, true, &Camino);
        if (Nudos[Indice(nudo)].cuenta == Capacidad) {
            raiz = Divide(raiz, posicion - enBloque);
            Camino.clear();
            std::tie(nudo, enBloque) = Localiza(raiz, posicion, true, &Camino);
        }
        // The way down is read once: every block on it then counts the item.
        for (const int paso : Camino) {
            ++Nudos[Indice(paso)].total;
        }
        TNudo& n = Nudos[Indice(nudo)];
        std::copy_backward(n.valores + enBloque, n.valores + n.cuenta, n.valores + n.cuenta + 1);
        n.valores[enBloque] = valor;
        ++n.cuenta;
    }

    // Calls haz(item) for every item of a sequence, in order.
    template <typename Accion> void Recorre(int secuencia, Accion&& haz) const {
        const TRaiz& raiz = Raices[Indice(secuencia)];
        if (raiz.nudo == Solo) {
            haz(raiz.solo);
            return;
        }
        RecorreDesde(raiz.nudo, haz);
    }

private:
    static constexpr int Ninguno = -1;
    static constexpr int Solo = -2; // a sequence's root: its one item is beside it
    // As many items as fill two cache lines with the block's own five numbers: a tree of fewer levels
    // than with one line, whose blocks fill up less often.
    static constexpr int Capacidad = std::max(2, static_cast<int>((128 - 5 * sizeof(int)) / sizeof(T)));

    struct TNudo {
        int cuenta;        // items of the block
        quint32 prioridad; // a parent's is never below its children's
        int izquierdo;
        int derecho;
        int total;            // items of the subtree
        T valores[Capacidad]; // the block's items, in order
    };
    struct TRaiz {
        int nudo = Ninguno; // Ninguno for an empty sequence, Solo for one of one item
        T solo{};
    };

    static std::size_t Indice(int i) { return static_cast<std::size_t>(i); }
    int Total(int nudo) const { return nudo == Ninguno ? 0 : Nudos[Indice(nudo)].total; }
    void Recuenta(int nudo) {
        TNudo& n = Nudos[Indice(nudo)];
        n.total = Total(n.izquierdo) + n.cuenta + Total(n.derecho);
    }

    int NuevoNudo() {
        TNudo nudo{};
        nudo.prioridad = DaPrioridad();
        nudo.izquierdo = Ninguno;
        nudo.derecho = Ninguno;
        Nudos.push_back(nudo);
        return static_cast<int>(Nudos.size()) - 1;
    }

    // The block that holds a position of a tree, and the position's offset in it. alFinal (for an
    // item about to go in): the first block, in order, that holds the position or ends just before
    // it, so that the answer depends on the blocks and not on the tree's shape. camino, when given,
    // gets every block on the way, that one included.
    std::pair<int, int> Localiza(int nudo, int posicion, bool alFinal,
                                 std::vector<int>* camino = nullptr) const {
        for (;;) {
            const TNudo& n = Nudos[Indice(nudo)];
            if (camino) {
                camino->push_back(nudo);
            }
            const int izquierdos = Total(n.izquierdo);
            if (posicion < izquierdos || (alFinal && posicion == izquierdos && izquierdos > 0)) {
                nudo = n.izquierdo;
                continue;
            }
            posicion -= izquierdos;
            if (posicion < n.cuenta || (alFinal && posicion == n.cuenta)) {
                return {nudo, posicion};
            }
            posicion -= n.cuenta;
            nudo = n.derecho;
        }
    }

    // Splits a full block, which starts at position inicio of the tree, into two halves; the new
    // root.
    int Divide(int raiz, int inicio) {
        const auto [antes, desde] = Parte(raiz, inicio);
        const auto [solo, despues] = Parte(desde, Capacidad); // the full block alone
        const int segundo = NuevoNudo();
        TNudo& a = Nudos[Indice(solo)];
        TNudo& b = Nudos[Indice(segundo)];
        constexpr int Mitad = Capacidad / 2;
        std::copy(a.valores + Mitad, a.valores + Capacidad, b.valores);
        b.cuenta = Capacidad - Mitad;
        a.cuenta = Mitad;
        Recuenta(solo);
        Recuenta(segundo);
        return Une(Une(antes, Une(solo, segundo)), despues);
    }

    // Splits a tree into the blocks of its first `posicion` items, which must end a block, and the
    // rest. (No block is added while trees are split or joined, so references into the pool hold.)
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
        const auto [antes, despues] = Parte(n.derecho, posicion - izquierdos - n.cuenta);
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

    // In order; as deep as the tree, which its balance keeps shallow.
    template <typename Accion> void RecorreDesde(int nudo, Accion& haz) const {
        if (nudo == Ninguno) {
            return;
        }
        const TNudo& n = Nudos[Indice(nudo)];
        RecorreDesde(n.izquierdo, haz);
        std::for_each(n.valores, n.valores + n.cuenta, haz);
        RecorreDesde(n.derecho, haz);
    }

    // xorshift32: cheap, and good enough for balance.
    quint32 DaPrioridad() {
        Semilla ^= Semilla << 13;
        Semilla ^= Semilla >> 17;
        Semilla ^= Semilla << 5;
        return Semilla;
    }

    std::vector<TNudo> Nudos;  // every block of every sequence
    std::vector<TRaiz> Raices; // per sequence
    std::vector<int> Camino;   // Inserta's way down, kept for its room
    quint32 Semilla = 2463534242u;
};
