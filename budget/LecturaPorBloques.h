#pragma once

#include "budget/RegistrosPorTipoBC3.h"

#include <algorithm>
#include <future>
#include <optional>

// The records of one kind read ahead a block at a time: T(records, kind, from, to) reads a block on a
// thread of its own while the block before is used (see TRegistrosPorTipoBC3::DaLanzamiento), so
// that reading and using overlap and no more than two blocks are held at once. Once the last block is read,
// the kind's records are freed.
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
    // The next block, once read, the reading of the one after it begun; none after the last. What
    // reading the block threw is thrown here.
    std::optional<T> Siguiente() {
        if (!Proximo.valid()) {
            return std::nullopt;
        }
        std::optional<T> bloque(Proximo.get());
        Lanza();
        return bloque;
    }

private:
    void Lanza() {
        if (Desde >= Total) {
            return;
        }
        const qsizetype hasta = std::min(Total, Desde + PorBloque);
        Proximo = std::async(Registros.DaLanzamiento(), [this, desde = Desde, hasta] {
            T bloque(Registros, Etiqueta, desde, hasta);
            if (hasta == Total) {
                Registros.Libera(Etiqueta);
            }
            return bloque;
        });
        Desde = hasta;
    }

    TRegistrosPorTipoBC3& Registros;
    const char16_t Etiqueta;
    const qsizetype PorBloque;
    const qsizetype Total;
    qsizetype Desde = 0;    // the first record not yet asked for
    std::future<T> Proximo; // the block being read
};
