/*
 * Checks how ImportaTXT builds relations from two lists of text lines. Each budget line becomes a
 * budget-only relation. Each model line then joins the first relation whose budget codes it
 * matches under the ignore flags, or else starts a model-only relation. The return value counts
 * the model lines that found a match. Further tests cover field splitting, an empty work-unit
 * property name, a randomised check against a plain search from the start of the list with
 * DaExisteRelacionIFC_BC3, and the lax text comparison helpers.
 */
#include "tests/support/QtPrinters.h"
#include "wizard/TodosCasaCapitulo.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The three property names are always filled, so only the ignore flags differ between calls.
TNombresPropiedades Nombres(bool ignoraCapitulo = false, bool ignoraSubCapitulo = false,
                            bool ignoraUnidadObra = false) {
    TNombresPropiedades nombres;
    nombres.Capitulo = QStringLiteral("Capitulo");
    nombres.SubCapitulo = QStringLiteral("SubCapitulo");
    nombres.UnidadObra = QStringLiteral("Partida");
    nombres.IgnoraCapitulo = ignoraCapitulo;
    nombres.IgnoraSubCapitulo = ignoraSubCapitulo;
    nombres.IgnoraUnidadObra = ignoraUnidadObra;
    return nombres;
}

// A relation's two sides as "budget || model".
QString Lados(const TCasaCapitulo* casa) {
    return casa->CasaEstructuraCapitulosBC3.ToString() + QStringLiteral(" || ") +
           casa->CasaEstructuraCapitulosIFC.ToString();
}

// Renders the whole list in order, so a single comparison checks both which relations exist and
// where each model line landed.
QStringList TodosLosLados(const TTodosCasaCapitulo& lista) {
    QStringList lados;
    for (int i = 0; i < lista.DaTotal(); ++i)
        lados.append(Lados(lista.DaCasaCapituloPosicion(i)));
    return lados;
}

// Bar-separated fields give chapter, sub-chapter, work unit, units and summary. The last two lines
// share sub-chapter X and work unit P2 and differ only in chapter, which the chapter-ignored case
// relies on.
const QStringList presupuesto{
    QStringLiteral("01 | 01.02 | P1 | m2 | Muro // Estructura - Muros - Muro"),
    QStringLiteral("01 | X | P2 | m3 | Zapata"),
    QStringLiteral("02 | X | P2 | Ud | Otra zapata"),
};

TEST(RelacionesTXT, BudgetLinesGiveBudgetOnlyRelations) {
    TTodosCasaCapitulo lista;
    // No model lines were given, so no matches are counted.
    EXPECT_EQ(lista.ImportaTXT(presupuesto, {}, Nombres()), 0);
    ASSERT_EQ(lista.DaTotal(), 3);
    const TCasaCapitulo* muro = lista.DaCasaCapituloPosicion(0);
    EXPECT_EQ(muro->CasaEstructuraCapitulosBC3.Capitulo, QByteArray("01"));
    EXPECT_EQ(muro->CasaEstructuraCapitulosBC3.SubCapitulo, QByteArray("01.02"));
    EXPECT_EQ(muro->CasaEstructuraCapitulosBC3.UnidadObra, QByteArray("P1"));
    EXPECT_EQ(muro->Unidades, QStringLiteral("m2"));
    EXPECT_EQ(muro->ResumenBC3, QStringLiteral("Muro"));
    EXPECT_TRUE(muro->CasaEstructuraCapitulosIFC.Vacio());
    EXPECT_FALSE(muro->Imagen.Picture.hasGraphic());
}

TEST(RelacionesTXT, ModelLinesJoinTheFirstMatchingRelation) {
    struct Caso {
        const char* nombre;
        bool ignoraCapitulo;
        bool ignoraSubCapitulo;
        bool ignoraUnidadObra;
        QStringList modelo;
        int encontradas;
        QStringList lados;
    };
    // With exact codes, the second model line misses and is appended as a model-only relation.
    // With the chapter ignored, A and B both match position 1 rather than position 2, and B comes
    // later, so it overwrites A's model side. In the empty-codes case, Q9 misses and starts a
    // relation whose budget side is empty; the lines "|" and "C | D |" then match that relation,
    // and the last one's codes remain. Setting the work-unit flag still lets neither P9 nor an
    // empty unit match P1.
    const Caso casos[] = {
        {"exact codes",
         false,
         false,
         false,
         {QStringLiteral("01 | 01.02 | P1"), QStringLiteral("01 | 01.03 | P1")},
         1,
         {QStringLiteral("01 | 01.02 | P1 || 01 | 01.02 | P1"), QStringLiteral("01 | X | P2 || "),
          QStringLiteral("02 | X | P2 || "), QStringLiteral(" || 01 | 01.03 | P1")}},
        {"sub-chapter ignored",
         false,
         true,
         false,
         {QStringLiteral("01 | 01.03 | P1")},
         1,
         {QStringLiteral("01 | 01.02 | P1 || 01 | 01.03 | P1"), QStringLiteral("01 | X | P2 || "),
          QStringLiteral("02 | X | P2 || ")}},
        {"chapter ignored: the first of two budget relations, the later model line wins",
         true,
         false,
         false,
         {QStringLiteral("A | X | P2"), QStringLiteral("B | X | P2")},
         2,
         {QStringLiteral("01 | 01.02 | P1 || "), QStringLiteral("01 | X | P2 || B | X | P2"),
          QStringLiteral("02 | X | P2 || ")}},
        {"letter case matters",
         false,
         false,
         false,
         {QStringLiteral("01 | 01.02 | p1")},
         0,
         {QStringLiteral("01 | 01.02 | P1 || "), QStringLiteral("01 | X | P2 || "),
          QStringLiteral("02 | X | P2 || "), QStringLiteral(" || 01 | 01.02 | p1")}},
        {"model-only relations are found again by lines with empty codes",
         true,
         true,
         false,
         {QStringLiteral("A | B | Q9"), QStringLiteral("|"), QStringLiteral("C | D |")},
         2,
         {QStringLiteral("01 | 01.02 | P1 || "), QStringLiteral("01 | X | P2 || "),
          QStringLiteral("02 | X | P2 || "), QStringLiteral(" || C | D |")}},
        {"the work-unit flag is not consulted",
         false,
         false,
         true,
         {QStringLiteral("01 | 01.02 | P9"), QStringLiteral("01 | 01.02 |")},
         0,
         {QStringLiteral("01 | 01.02 | P1 || "), QStringLiteral("01 | X | P2 || "),
          QStringLiteral("02 | X | P2 || "), QStringLiteral(" || 01 | 01.02 | P9"),
          QStringLiteral(" || 01 | 01.02 |")}},
    };
    // Each case starts from a new list over the same budget lines, so earlier cases leave nothing
    // behind.
    for (const Caso& caso : casos) {
        TTodosCasaCapitulo lista;
        EXPECT_EQ(
            lista.ImportaTXT(presupuesto, caso.modelo,
                             Nombres(caso.ignoraCapitulo, caso.ignoraSubCapitulo, caso.ignoraUnidadObra)),
            caso.encontradas)
            << caso.nombre;
        EXPECT_EQ(TodosLosLados(lista), caso.lados) << caso.nombre;
    }
}

// With no work-unit property name, ImportaTXT builds nothing, returns 0, and also empties the
// relation that was added beforehand.
TEST(RelacionesTXT, WithoutAWorkUnitPropertyNothingIsBuilt) {
    TTodosCasaCapitulo lista;
    lista.AnadeCasaCapitulo();
    TNombresPropiedades nombres = Nombres();
    nombres.UnidadObra.clear();
    EXPECT_EQ(lista.ImportaTXT(presupuesto, {QStringLiteral("01 | 01.02 | P1")}, nombres), 0);
    EXPECT_EQ(lista.DaTotal(), 0);
}

// The summary is only the fifth field, so "de carga" is dropped. "//" ends the line, so "P//2"
// gives work unit "P" and no units. Double and single quotes around codes are removed.
TEST(RelacionesTXT, FieldsStopAtBarsAndDoubleSlashes) {
    TTodosCasaCapitulo lista;
    lista.ImportaTXT({QStringLiteral("01 | 02 | P1 | m | Muro | de carga"),
                      QStringLiteral("01 | 02 | P//2 | m | x"), QStringLiteral("\"01\" | '02' | P3")},
                     {}, Nombres());
    ASSERT_EQ(lista.DaTotal(), 3);
    EXPECT_EQ(lista.DaCasaCapituloPosicion(0)->ResumenBC3, QStringLiteral("Muro"));
    EXPECT_EQ(lista.DaCasaCapituloPosicion(1)->CasaEstructuraCapitulosBC3.UnidadObra, QByteArray("P"));
    EXPECT_TRUE(lista.DaCasaCapituloPosicion(1)->Unidades.isEmpty());
    EXPECT_EQ(Lados(lista.DaCasaCapituloPosicion(2)), QStringLiteral("01 | 02 | P3 || "));
}

// The index that building uses must find exactly the relation that the search from the start
// of the list finds, for every combination of ignored levels.
TEST(RelacionesTXT, BuildingAgreesWithTheSearchFromTheStart) {
    // A fixed seed gives the same lines on every run. Three values per level make repeated and
    // partly matching codes common, and every seventh model line has only empty codes.
    std::mt19937 azar(6);
    const auto codigo = [&](const char* prefijo) {
        return QString::fromLatin1(prefijo) + QString::number(azar() % 3);
    };
    const auto linea = [&] {
        return codigo("C") + QStringLiteral(" | ") + codigo("S") + QStringLiteral(" | ") + codigo("P");
    };
    QStringList presupuestoAzar;
    QStringList modeloAzar;
    for (int i = 0; i < 12; ++i)
        presupuestoAzar.append(linea());
    for (int i = 0; i < 30; ++i)
        modeloAzar.append(i % 7 == 0 ? QStringLiteral("| |") : linea());

    // Bit 0 ignores the chapter, bit 1 the sub-chapter, bit 2 the work unit.
    for (int banderas = 0; banderas < 8; ++banderas) {
        SCOPED_TRACE(banderas);
        // Bits 1 and 2 arrive as the nonzero values 2 and 4, which convert to true.
        const TNombresPropiedades nombres = Nombres(banderas & 1, banderas & 2, banderas & 4);
        TTodosCasaCapitulo construida;
        const int encontradas = construida.ImportaTXT(presupuestoAzar, modeloAzar, nombres);

        // The reference builds only the budget side. For each model line it parses the text into a
        // working relation's budget side, since the search compares budget codes. It then fills
        // the found relation's model side or appends a new relation.
        TTodosCasaCapitulo esperada;
        esperada.ImportaTXT(presupuestoAzar, {}, nombres);
        int esperadas = 0;
        for (const QString& texto : modeloAzar) {
            TCasaCapitulo trabajo;
            trabajo.CasaEstructuraCapitulosBC3 = texto;
            TCasaCapitulo* casa = esperada.DaExisteRelacionIFC_BC3(trabajo, nombres);
            esperadas += casa != nullptr ? 1 : 0;
            if (casa == nullptr)
                casa = esperada.AnadeCasaCapitulo();
            casa->CasaEstructuraCapitulosIFC = trabajo.CasaEstructuraCapitulosBC3;
        }
        EXPECT_EQ(encontradas, esperadas);
        EXPECT_EQ(TodosLosLados(construida), TodosLosLados(esperada));
    }
}

TEST(RelacionesTXT, LaxComparison) {
    struct Caso {
        const char* a;
        const char* b;
        bool laxa;
        bool resultado;
    };
    // When lax, spaces and letter case are ignored, and "ABC" matches "ABC-1". An empty text gives
    // false, and with laxa false even identical texts give false.
    const Caso casos[] = {
        {" ab c", "ABC-1", true, true}, {"ABD", "ABC", true, false}, {"", "ABC", true, false},
        {"ABC", "ABC", false, false},   {"abc", "ABC", true, true},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(CompruebaLaxa(QString::fromLatin1(caso.a), QString::fromLatin1(caso.b), caso.laxa),
                  caso.resultado)
            << caso.a << " / " << caso.b;
    // Spaces and control characters such as \x01 are dropped, tab is kept, and letters are
    // upper-cased, ñ included.
    EXPECT_EQ(QuitaSimbolos(QStringLiteral(" a b\tc ")), QStringLiteral("AB\tC"));
    EXPECT_EQ(QuitaSimbolos(QStringLiteral("\x01 ñu ")), QStringLiteral("ÑU"));
}

} // namespace
