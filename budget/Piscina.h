#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// Items made in blocks of many, rather than one at a time by the C library: making and freeing the
// hundreds of thousands of nodes of a large budget one by one took a good part of its reading. The
// room of an item is given back only with the whole pool: its owner destroys it (TDestruye) and
// leaves its room until then.
template <typename T> class TPiscina final {
public:
    TPiscina() = default;
    TPiscina(const TPiscina&) = delete;
    TPiscina& operator=(const TPiscina&) = delete;

    // A new item, made by its default constructor.
    T* Nuevo() {
        if (Usados == PorBloque) {
            Bloques.push_back(std::make_unique_for_overwrite<TBloque>());
            Usados = 0;
        }
        return ::new (Bloques.back()->items + sizeof(T) * Usados++) T();
    }
    // Gives back the room of every item, which must all have been destroyed.
    void Vacia() {
        Bloques.clear();
        Usados = PorBloque;
    }

private:
    // Some 64 KB a block.
    static constexpr std::size_t PorBloque = (64 * 1024 + sizeof(T) - 1) / sizeof(T);

    struct TBloque {
        alignas(T) std::byte items[sizeof(T) * PorBloque];
    };

    std::vector<std::unique_ptr<TBloque>> Bloques;
    std::size_t Usados = PorBloque; // of the last block
};

// The owner's part of an item of a TPiscina: destroying it, not freeing its room.
template <typename T> struct TDestruye {
    void operator()(T* item) const { item->~T(); }
};
