/*
 * Tests the three-level chapter structure: its shown form with " | " between levels, reading it
 * back from such a text, and its emptiness check. It also tests how Nulo clears the IFC
 * measurement and the property names.
 */
#include "budget/CasaEstructuraCapitulos.h"
#include "budget/MedicionIFC.h"
#include "budget/NombresPropiedades.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

TCasaEstructuraCapitulos Casa(const char* capitulo, const char* subCapitulo, const char* unidadObra) {
    TCasaEstructuraCapitulos casa;
    casa.Capitulo = capitulo;
    casa.SubCapitulo = subCapitulo;
    casa.UnidadObra = unidadObra;
    return casa;
}

TEST(CasaEstructuraCapitulos, FormaVisibleMarcaLosNivelesVacios) {
    struct Caso {
        TCasaEstructuraCapitulos casa;
        const char* texto;
    };
    // Levels are trimmed and joined by " | ", with an empty middle level showing as two spaces
    // between bars; the cases expect a lone subchapter to show as "B |".
    const Caso casos[] = {
        {Casa("A", "B", "C"), "A | B | C"},
        {Casa("", "", ""), ""},
        {Casa("A", "", ""), "A |  |"},
        {Casa("A", "B", ""), "A | B |"},
        {Casa("A", "", "C"), "A |  | C"},
        {Casa("", "B", "C"), "| B | C"},
        {Casa("", "", "C"), "|  | C"},
        {Casa("", "B", ""), "B |"},
        {Casa("  01", " 02 ", "03  "), "01 | 02 | 03"},
        {Casa("\xD1", "", "\x80"), "\xC3\x91 |  | \xE2\x82\xAC"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.casa.ToString(), u8(c.texto)) << c.texto;
}

TEST(CasaEstructuraCapitulos, AsignarUnTextoLoPartePorBarras) {
    struct Caso {
        const char* texto;
        TCasaEstructuraCapitulos casa;
    };
    // Fields past the third are dropped, missing ones are left empty, and every field is trimmed;
    // the last case expects a character the code page lacks to become "?".
    const Caso casos[] = {
        {"", Casa("", "", "")},
        {" 01 | 02 | 03 ", Casa("01", "02", "03")},
        {"01|02", Casa("01", "02", "")},
        {"01|02|03|04", Casa("01", "02", "03")},
        {"A |  | C", Casa("A", "", "C")},
        {"| B | C", Casa("", "B", "C")},
        {"B |", Casa("B", "", "")}, // the one display form that does not come back
        {"\xC3\x91|\xE2\x82\xAC|\xCE\xA9", Casa("\xD1", "\x80", "?")},
    };
    for (const Caso& c : casos) {
        // Starting from a filled value checks that assignment also clears the levels the text
        // leaves out.
        TCasaEstructuraCapitulos casa = Casa("x", "y", "z");
        casa = u8(c.texto);
        EXPECT_EQ(casa.Capitulo, c.casa.Capitulo) << c.texto;
        EXPECT_EQ(casa.SubCapitulo, c.casa.SubCapitulo) << c.texto;
        EXPECT_EQ(casa.UnidadObra, c.casa.UnidadObra) << c.texto;
    }
}

TEST(CasaEstructuraCapitulos, VacioNoRecorta) {
    EXPECT_TRUE(Casa("", "", "").Vacio());
    // Vacio does not trim, so a level of one blank counts as filled.
    EXPECT_FALSE(Casa("", " ", "").Vacio());
    TCasaEstructuraCapitulos casa = Casa("1", "2", "3");
    casa.Nulo();
    EXPECT_TRUE(casa.Vacio());
}

TEST(MedicionIFC, NuloConservaLaCasa) {
    TMedicionIFC medicion;
    medicion.CasaEstructura = Casa("01", "02", "03");
    medicion.NumeroElementos = 4;
    medicion.Area = 1.5f;
    medicion.Volumen = 2.5f;
    medicion.Longitud = 3.5f;
    medicion.Nulo();
    EXPECT_EQ(medicion.NumeroElementos, 0);
    EXPECT_EQ(medicion.Area, 0.0f);
    EXPECT_EQ(medicion.Volumen, 0.0f);
    EXPECT_EQ(medicion.Longitud, 0.0f);
    // The IFC measurement gives its chapter structure through this reference, and Nulo has left
    // that structure as it was set.
    const TCasaEstructuraCapitulos& casa = medicion;
    EXPECT_EQ(casa.ToString(), u8("01 | 02 | 03"));
}

TEST(NombresPropiedades, NuloLimpiaNombresYLasTresMarcas) {
    TNombresPropiedades nombres;
    EXPECT_FALSE(nombres.IgnoraCapitulo || nombres.IgnoraSubCapitulo || nombres.IgnoraUnidadObra);
    nombres.Capitulo = u8("Capítulo");
    nombres.SubCapitulo = u8("Sub");
    nombres.UnidadObra = u8("Partida");
    nombres.IgnoraCapitulo = nombres.IgnoraSubCapitulo = nombres.IgnoraUnidadObra = true;
    TNombresPropiedades copia;
    // Assignment copies the three names and the three flags.
    copia = nombres;
    EXPECT_EQ(copia.UnidadObra, u8("Partida"));
    EXPECT_TRUE(copia.IgnoraUnidadObra);
    nombres.Nulo();
    EXPECT_TRUE(nombres.Capitulo.isEmpty() && nombres.SubCapitulo.isEmpty() && nombres.UnidadObra.isEmpty());
    EXPECT_FALSE(nombres.IgnoraCapitulo || nombres.IgnoraSubCapitulo || nombres.IgnoraUnidadObra);
}

} // namespace
