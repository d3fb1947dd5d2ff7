#pragma once

#include "budget/RegistrosPorTipoBC3.h"

#include <algorithm>
#include <array>
#include <future>

// The records of one kind read ahead a block at a time: T::Lee(records, kind, from, to) reads a block
// on a thread of its own while the block before is used (see TRegistrosPorTipoBC3::DaLanzamiento),
// so that reading and using overlap. Two blocks take turns: each is read into the room of the one
// used before it, so that no more than two are ever held, and their room is taken once. Once the
// last block is read, the kind's records are freed.
template <typename T> class TLecturaPorBloques final {
public:
    // Starts reading the first block.
    TLecturaPorBloques(TRegistrosPorTipoBC3& registros, char16_t etiqueta, qsizetype porBloque)
        : Registros(registros), Etiqueta(etiqueta), PorBloque(porBloque), Total(registros.DaTotal(etiqueta)) {
        Lanza();
    }
    TLecturaPorBloques(const TLecturaPorBloques&) = delete;
    TLecturaPorBloques& operator=(const TLecturaPorBloques&) = delete;

    // The records of the kind.
    qsizetype DaTotal() const { return Total; }
    // The next block, once read, the reading of the one after it begun in the room of the block
    // given before, which is no longer to be used; null after the last. What reading the block threw
    // is thrown here.
    const T* Siguiente() {
        if (!Proximo.valid()) {
            return nullptr;
        }
        Proximo.get();
        const T* bloque = &Bloques[Turno];
        Turno = 1 - Turno;
        Lanza();
        return bloque;
    }

private:
    void Lanza() {
        if (Desde >= Total) {
            return;
        }
        const qsizetype hasta = std::min(Total, Desde + PorBloque);
        Proximo =
            std::async(Registros.DaLanzamiento(), [this, &bloque = Bloques[Turno], desde = Desde, hasta] {
                bloque.Lee(Registros, Etiqueta, desde, hasta);
                if (hasta == Total) {
                    Registros.Libera(Etiqueta);
                }
            });
        Desde = hasta;
    }

    TRegistrosPorTipoBC3& Registros;
    const char16_t Etiqueta;
    const qsizetype PorBloque;
    const qsizetype Total;
    qsizetype Desde = 0; // the first record not yet asked for
    std::array<T, 2> Bloques;
    int Turno = 0;             // the block being read
    std::future<void> Proximo; // its reading; after the blocks, so that it ends before they go
};
