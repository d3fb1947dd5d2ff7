#pragma once

#include "tests/support/QtPrinters.h"
#include "wizard/DiagramaTarta.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <QColor>
#include <ostream>

// Appends a relation with the two code texts ("" for a side it lacks) and gives it back, so that
// a test sets only the fields it is about.
inline TCasaCapitulo& AnadeCasa(TEstructuraCompletaCasaCapitulo& documento, const char* bc3,
                                const char* ifc) {
    TCasaCapitulo& casa = *documento.TodosCasaCapitulo.AnadeCasaCapitulo();
    casa.CasaEstructuraCapitulosBC3 = QString::fromUtf8(bc3);
    casa.CasaEstructuraCapitulosIFC = QString::fromUtf8(ifc);
    return casa;
}

inline void PrintTo(const TPorcionTarta& porcion, std::ostream* out) {
    *out << '{' << porcion.Leyenda.toStdString() << ", " << porcion.Valor << ", "
         << QColor::fromRgb(porcion.Color).name().toStdString() << ", " << porcion.Anotacion.toStdString()
         << '}';
}
