#pragma once

#include "budget/RegistrosPorTipoBC3.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <future>

// The records of one kind read ahead a block at a time: T::Lee(records, kind, from, to) reads a block
// on a thread of its own while the block before is used (see TRegistrosPorTipoBC3::DaLanzamiento),
// so that reading and using overlap. Two blocks take turns: each is read into the room of the one
// used before it, so that no more than two are ever held, and their room is taken once. Once the
// last block is read, the kind's records are freed. A block may also be prepared where it is read
// (see Prepara), so that the work of preparing it is off the thread that uses it too.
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
    // From now on every block is given to prepara(block) once read and before it is given by
    // Siguiente: on the reading thread for the blocks whose reading begins from now on on a thread of
    // their own, else on the calling thread. What prepara uses must last until Prepara is called
    // again: an empty action ends the preparations, once a reading under way has ended, which is
    // then the last block prepared.
    void Prepara(std::function<void(T&)> prepara) {
        if (!prepara) {
            Espera();
        }
        Preparacion = std::move(prepara);
    }
    // The next block, once read, the reading of the one after it begun in the room of the block
    // given before, which is no longer to be used; null after the last. What reading the block threw
    // is thrown here.
    const T* Siguiente() {
        if (!Proximo.valid()) {
            return nullptr;
        }
        Proximo.get();
        T* bloque = &Bloques[Turno];
        if (Preparacion && !Preparados[Turno]) {
            Preparacion(*bloque);
        }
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
        // A block read when asked for is prepared then, by the preparation of that moment.
        const bool aparte = Registros.DaLanzamiento() == std::launch::async;
        Preparados[Turno] = aparte && Preparacion;
        Proximo = std::async(Registros.DaLanzamiento(),
                             [this, &bloque = Bloques[Turno], desde = Desde, hasta,
                              prepara = aparte ? Preparacion : std::function<void(T&)>()] {
                                 bloque.Lee(Registros, Etiqueta, desde, hasta);
                                 if (hasta == Total) {
                                     Registros.Libera(Etiqueta);
                                 }
                                 if (prepara) {
                                     prepara(bloque);
                                 }
                             });
        Desde = hasta;
    }

    // Until the reading under way on another thread, if any, has ended; what it threw waits for
    // Siguiente. A reading deferred to Siguiente is not under way.
    void Espera() {
        if (Proximo.valid() && Proximo.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
            Proximo.wait();
        }
    }

    TRegistrosPorTipoBC3& Registros;
    const char16_t Etiqueta;
    const qsizetype PorBloque;
    const qsizetype Total;
    qsizetype Desde = 0; // the first record not yet asked for
    std::array<T, 2> Bloques;
    int Turno = 0;                       // the block being read
    std::array<bool, 2> Preparados = {}; // per block: prepared where it is read
    std::function<void(T&)> Preparacion;
    std::future<void> Proximo; // its reading; after the blocks, so that it ends before they go
};
