/*
 * Converts a code triple to and from its "A | B | C" text: parsing splits at "|" through TCampos
 * and keeps each field in the system code page, and ToString decodes the codes back, placing the
 * separators by what surrounds them.
 */
#include "budget/CasaEstructuraCapitulos.h"

#include "budget/Campos.h"
#include "budget/Textos.h"
#include "platform/CodePage.h"

void TCasaEstructuraCapitulos::Nulo() {
    Capitulo.clear();
    SubCapitulo.clear();
    UnidadObra.clear();
}

bool TCasaEstructuraCapitulos::Vacio() const {
    return Capitulo.isEmpty() && SubCapitulo.isEmpty() && UnidadObra.isEmpty();
}

TCasaEstructuraCapitulos& TCasaEstructuraCapitulos::operator=(const QString& texto) {
    // Cleared first, so an empty text leaves three empty codes.
    Nulo();
    if (texto.isEmpty())
        return *this;
    // The fields are read in place: the grids' read back parses two triples a row.
    TCampos campos;
    // The fields are only views into texto, so each is turned into a byte text of its own before
    // the function returns.
    campos.Asigna(texto, u'|');
    Capitulo = platform::toSystemCodePage(campos.Cadena(1));
    SubCapitulo = platform::toSystemCodePage(campos.Cadena(2));
    UnidadObra = platform::toSystemCodePage(campos.Cadena(3));
    return *this;
}

QString TCasaEstructuraCapitulos::ToString() const {
    const QString separador = QStringLiteral(" | ");
    const bool conUnidadObra = !UnidadObra.isEmpty();
    // With only UnidadObra set, both separators still go in ahead of its code.
    QString texto = Recorta(platform::fromSystemCodePage(Capitulo));
    if (!texto.isEmpty() || conUnidadObra)
        texto += separador;
    texto += Recorta(platform::fromSystemCodePage(SubCapitulo));
    if (!texto.isEmpty() || conUnidadObra)
        texto += separador;
    texto += platform::fromSystemCodePage(UnidadObra);
    return Recorta(texto);
}
