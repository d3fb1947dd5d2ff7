#pragma once

#include "budget/UnidadMedicion.h"
#include "platform/PageAllocator.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TMedicion;
class TRegistrosPorTipoBC3;

// The measurement records of a BC3 file, read in two steps: first each record's fields, numbers and
// lines, which need no budget and so may be read while the decomposition is; then, once the tree
// stands, each record's lines hung on its node.
class TMedicionesBC3 final {
public:
    // Reads every "~M" record in file order; the budget is not touched.
    explicit TMedicionesBC3(const TRegistrosPorTipoBC3& registros);

    // For each record in file order: the node of its parent and child codes (see
    // TIndiceNodosBC3::DaNodoPorPadreHijo) takes its position and total and, after those it has,
    // its lines, which move there; a record without a node is told and left out.
    void Cuelga(TMedicion& medicion, QStringList& errores);

private:
    // A record's texts are places in Textos, and its lines the next ones of Lineas: one block each
    // for all the records rather than a few small blocks per record, which would leave the memory of
    // the lines full of holes once they had gone.
    struct TRegistro {
        qsizetype codigos; // "parent\child"
        qsizetype largoCodigos;
        qsizetype largoTotal; // the total follows the codes
        QString posicion;
        qsizetype lineas;
    };

    // Read on another thread and dropped on this one, the tables take their room from the system and
    // give it back there, where it would stay in the heap of the thread that read them.
    platform::PageVector<TRegistro> Registros;
    platform::PageVector<QChar> Textos;
    platform::PageVector<std::unique_ptr<TUnidadMedicion>> Lineas;
};
