#pragma once

#include "platform/PageAllocator.h"

#include <QString>
#include <QStringView>
#include <vector>

class TRegistrosPorTipoBC3;

// Decomposition records of a BC3 file read ahead of the tree: each record's parent code and its
// children's codes, factors and yields. They need no budget, and so may be read on another thread
// while the tree is made (see TLecturaPorBloques).
class TDescomposicionesBC3 final {
public:
    // A child as its record gives it: its code, and its factor and yield as numbers; and its key's
    // rank, once given (see AsignaRangos).
    struct THijo {
        QStringView codigo;
        double factor;
        double cantidad;
        int rango;
    };

    // Reads the records of a kind ("~D") from a position (from 0) to another, that one left out, in
    // place of the block's records before, in their room.
    void Lee(const TRegistrosPorTipoBC3& registros, char16_t etiqueta, qsizetype desde, qsizetype hasta);

    // Gives every code of the block, the parents' and the children's, the rank rangoDe(code) of its
    // key: the look-ups of a block read on another thread are made there.
    template <typename Rango> void AsignaRangos(Rango&& rangoDe) {
        for (TRegistro& registro : Registros) {
            registro.rangoPadre = rangoDe(DaPadre(registro));
        }
        for (THijo& hijo : Hijos) {
            hijo.rango = rangoDe(hijo.codigo);
        }
    }

    // Calls haz(parent's code, its key's rank, first child, end of the children) for every record,
    // in file order.
    template <typename Accion> void Recorre(Accion&& haz) const {
        for (const TRegistro& registro : Registros) {
            haz(DaPadre(registro), registro.rangoPadre, Hijos.data() + registro.primerHijo,
                Hijos.data() + registro.finHijos);
        }
    }

private:
    // A record's parent code is a place in Textos, and its children are Hijos from primerHijo on.
    struct TRegistro {
        qsizetype padre;
        qsizetype largoPadre;
        std::size_t primerHijo;
        std::size_t finHijos;
        int rangoPadre;
    };

    QStringView DaPadre(const TRegistro& registro) const {
        return QStringView(Textos.data(), registro.padre + registro.largoPadre).sliced(registro.padre);
    }

    // A block's room, taken from the system, goes back there when the reading is done, where it would
    // stay in the heap of the thread that read it first.
    platform::PageVector<TRegistro> Registros;
    platform::PageVector<THijo> Hijos;  // their codes are views of Textos
    platform::PageVector<QChar> Textos; // every code, one after another
    // The codes go into Textos as places first, and become views of it once it is whole.
    platform::PageVector<std::pair<std::size_t, qsizetype>> Lugares;
};
