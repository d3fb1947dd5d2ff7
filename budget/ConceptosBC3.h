#pragma once

#include "platform/PageAllocator.h"

#include <QStringView>
#include <array>

class TRegistrosPorTipoBC3;

// Concept records of a BC3 file read apart from the budget: each record's texts and price, split,
// decoded and converted, which needs no budget and so may be done on another thread while the
// concepts themselves are made, and so kept in the budget's heap, on the budget's thread.
class TConceptosBC3 final {
public:
    // A record's texts, as its fields give them.
    enum TTexto { Codigo, Unidad, Resumen, Fecha, Tipo, Textos };

    // Reads the records of the kind "~C" from a position (from 0) to another, that one left out.
    void Lee(const TRegistrosPorTipoBC3& registros, qsizetype desde, qsizetype hasta);

    // Calls haz(texts, price) for every record read, in file order; the texts' views last as long as
    // the records read.
    template <typename Accion> void Recorre(Accion&& haz) const {
        for (const TRegistro& registro : Registros) {
            std::array<QStringView, Textos> textos;
            qsizetype lugar = registro.inicio;
            for (std::size_t i = 0; i < textos.size(); ++i) {
                textos[i] = QStringView(Caracteres.data() + lugar, registro.largos[i]);
                lugar += registro.largos[i];
            }
            haz(textos, registro.precio);
        }
    }

private:
    // A record's texts follow one another in Caracteres from inicio on.
    struct TRegistro {
        qsizetype inicio;
        std::array<qsizetype, Textos> largos;
        double precio;
    };

    // Read on another thread and dropped on the budget's, the tables take their room from the system
    // and give it back there, where it would stay in the heap of the thread that read them.
    platform::PageVector<TRegistro> Registros;
    platform::PageVector<QChar> Caracteres;
};
