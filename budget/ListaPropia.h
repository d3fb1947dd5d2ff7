#pragma once

#include "budget/Apartado.h"
#include "budget/BusquedaPorMitades.h"
#include "budget/OrdenaPorRachas.h"
#include "budget/Piezas.h"
#include "budget/Sitio.h"

#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

// Three-way order of two numeric ids.
inline int ComparaPunteros(qint64 a, qint64 b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The owning, ordered list behind every TTodos... class of the budget: the list frees its items (by
// Destruccion, see std::unique_ptr), and a position outside the list gives no item.
template <typename T, typename Destruccion = std::default_delete<T>> class TListaPropia {
protected:
    using TPuntero = std::unique_ptr<T, Destruccion>;
    using TElementos = std::vector<TPuntero>;

public:
    TListaPropia() = default;
    TListaPropia(const TListaPropia&) = delete;
    TListaPropia& operator=(const TListaPropia&) = delete;

    ~TListaPropia() { Nulo(); }

    // Frees the items in the order of their addresses: a large list freed in its own order, such as
    // the nodes in key order, would be read all over memory. A large list is sorted on several threads.
    void Nulo() {
        if (!Lista.EstaApartado()) {
            return;
        }
        OrdenaEnPiezas(
            EditaElementos().begin(), EditaElementos().end(),
            [](const TPuntero& a, const TPuntero& b) { return std::less<const T*>()(a.get(), b.get()); });
        Lista.Quita();
    }
    int DaTotal() const { return static_cast<int>(Elementos().size()); }
    T* DaPorPosicion(int indice) const {
        const TElementos& elementos = Elementos();
        return indice >= 0 && static_cast<std::size_t>(indice) < elementos.size()
                   ? elementos[static_cast<std::size_t>(indice)].get()
                   : nullptr;
    }
    bool EsPosicion(int indice) const { return indice >= 0 && indice < DaTotal(); }

    // Position of an item (by identity), -1 when the list does not hold it.
    int DaPosicion(const T* elemento) const {
        const auto it = std::find_if(Elementos().begin(), Elementos().end(),
                                     [elemento](const TPuntero& e) { return e.get() == elemento; });
        return it == Elementos().end() ? -1 : static_cast<int>(it - Elementos().begin());
    }

protected:
    // Binary search; ordenDe(item) is the order of the sought value against the item (negative:
    // before it). Meaningful only on a list in that order.
    template <typename Orden> T* BuscaPorMitades(Orden ordenDe) const {
        return DaPorPosicion(DaPosicionPorMitades(DaTotal(), [this, &ordenDe](int i) {
            return ordenDe(Elementos()[static_cast<std::size_t>(i)].get());
        }));
    }
    // The item whose id (idDe(item), which may assign one) is the given id: a binary search,
    // meaningful on a list in id order, then a scan from position 0.
    template <typename Id> T* BuscaPorId(qint64 puntero, Id idDe) const {
        const auto orden = [puntero, &idDe](T* elemento) { return ComparaPunteros(puntero, idDe(elemento)); };
        if (T* hallado = BuscaPorMitades(orden)) {
            return hallado;
        }
        return BuscaPrimero([&orden](T* elemento) { return orden(elemento) == 0; });
    }
    // The first item, from position 0, for which cumple(item) holds.
    template <typename Condicion> T* BuscaPrimero(Condicion cumple) const {
        for (const auto& elemento : Elementos()) {
            if (cumple(elemento.get())) {
                return elemento.get();
            }
        }
        return nullptr;
    }
    T* Inserta(int indice, TPuntero elemento) {
        TElementos& elementos = EditaElementos();
        const auto lugar = elementos.begin() + std::clamp(indice, 0, DaTotal());
        return elementos.insert(lugar, std::move(elemento))->get();
    }
    T* Agrega(TPuntero elemento) { return Inserta(DaTotal(), std::move(elemento)); }
    // Room for so many more items (see HazSitio).
    void Reserva(std::size_t mas) { HazSitio(EditaElementos(), mas); }
    bool Elimina(int indice) {
        if (!EsPosicion(indice)) {
            return false;
        }
        EditaElementos().erase(EditaElementos().begin() + indice);
        return true;
    }
    // Sorts by a three-way comparison of items (negative: first before second). Not stable: the
    // order among items that compare equal is the one std::sort leaves. When no two items compare
    // equal there is one order only, found by merging the runs of the list that are in order.
    template <typename Comparacion> void OrdenaPor(Comparacion compara) {
        std::vector<int> posiciones(Elementos().size());
        std::iota(posiciones.begin(), posiciones.end(), 0);
        const auto antes = [this, &compara](int a, int b) {
            return compara(Elementos()[static_cast<std::size_t>(a)].get(),
                           Elementos()[static_cast<std::size_t>(b)].get()) < 0;
        };
        OrdenaPorRachas(posiciones, antes);
        const bool distintos =
            std::adjacent_find(posiciones.begin(), posiciones.end(),
                               [&antes](int a, int b) { return !antes(a, b); }) == posiciones.end();
        if (distintos) {
            Reordena(posiciones);
            return;
        }
        std::sort(EditaElementos().begin(), EditaElementos().end(),
                  [&compara](const TPuntero& a, const TPuntero& b) { return compara(a.get(), b.get()) < 0; });
    }

    // Puts the item at posiciones[0] first, the one at posiciones[1] second, and so on; false, and
    // the list as it was, unless posiciones holds every position of the list once.
    bool Reordena(const std::vector<int>& posiciones) {
        if (posiciones.size() != Elementos().size()) {
            return false;
        }
        std::vector<bool> vista(Elementos().size(), false);
        for (const int posicion : posiciones) {
            if (!EsPosicion(posicion) || vista[static_cast<std::size_t>(posicion)]) {
                return false;
            }
            vista[static_cast<std::size_t>(posicion)] = true;
        }
        TElementos ordenados;
        ordenados.reserve(Elementos().size());
        for (const int posicion : posiciones) {
            ordenados.push_back(std::move(EditaElementos()[static_cast<std::size_t>(posicion)]));
        }
        EditaElementos().swap(ordenados);
        return true;
    }

    // The items, to read, and to change, which sets them apart first.
    const TElementos& Elementos() const { return Lista.Da(); }
    TElementos& EditaElementos() { return Lista.Edita(); }

private:
    // Set apart on the heap once the list holds an item: most nodes have no lines, and an empty list
    // takes the room of one pointer.
    TApartado<TElementos> Lista;
};
