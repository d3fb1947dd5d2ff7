/*
 * Checks the functions that turn the relations of a TEstructuraCompletaCasaCapitulo into pie or
 * histogram descriptions: which relations each chart counts, how counts become slice values and
 * percentage annotations, the settings each chart carries, and the locale's decimal sign. The
 * fixture builds a document in which each relation affects a different chart, under an en_US
 * locale so decimals print with a point. Tests that change the locale or start from an empty
 * document set up their own. Azul, Rojo and Verde build the expected slices in their three
 * colours.
 */
#include "wizard/GraficasTarta.h"

#include "tests/support/ScopedLocale.h"
#include "tests/wizard/DocumentoDePrueba.h"

#include <gtest/gtest.h>

namespace {

// The element-count charts expect a 350-pixel pie with the flag set, and the others expect
// Diagrama's 400 with the flag clear; both start at 90 with a 75 margin and the legend at the top
// left.
const TAjustesTarta Directos{350, true, 90, 75, TPosicionLeyenda::ArribaIzquierda};
const TAjustesTarta Diagrama{400, false, 90, 75, TPosicionLeyenda::ArribaIzquierda};

TPorcionTarta Azul(const char* leyenda, double valor, const char* anotacion) {
    return {QString::fromUtf8(leyenda), valor, ColorAzul, QString::fromUtf8(anotacion)};
}
TPorcionTarta Rojo(const char* leyenda, double valor, const char* anotacion) {
    return {QString::fromUtf8(leyenda), valor, ColorRojo, QString::fromUtf8(anotacion)};
}
TPorcionTarta Verde(const char* leyenda, double valor, const char* anotacion) {
    return {QString::fromUtf8(leyenda), valor, ColorVerde, QString::fromUtf8(anotacion)};
}

// One relation of every kind, each with the numbers that tell the charts apart:
//   A matched, approved        9 items, 5 elements, price 10, model 20, user 30
//   B budget only              4 items
//   X model only               2 items, 3 elements
//   D matched, annulled, approved   100 items, 100 elements, price 1000
//   (blank) no side at all
//   Y model only, annulled     50 elements
//   E matched, not approved
//   F matched, approved        price 2.5, model 40, no user quantity
class GraficasTarta : public ::testing::Test {
protected:
    GraficasTarta() {
        // AnadeCasa takes the BC3 code first and the IFC code second; an empty code, or one made
        // only of blanks and separators as in the blank relation, leaves that side out.
        TCasaCapitulo& a = AnadeCasa(documento, "01 | 02 | A", "01 | 02 | A");
        a.Aprobado = true;
        a.TotalItemsBC3 = 9;
        a.EntidadesIFC = 5;
        a.PrecioBC3 = 10;
        a.MedicionIFC = 20;
        a.MedicionUsuario = 30;
        AnadeCasa(documento, "01 | 02 | B", "").TotalItemsBC3 = 4;
        TCasaCapitulo& x = AnadeCasa(documento, "", "01 | 02 | X");
        x.TotalItemsBC3 = 2;
        x.EntidadesIFC = 3;
        TCasaCapitulo& d = AnadeCasa(documento, "01 | 04 | D", "01 | 04 | D");
        // D is annulled, so it counts only in charts that take every relation; its large numbers
        // would show at once if it leaked into the others.
        d.Anulado = d.Aprobado = true;
        d.TotalItemsBC3 = d.EntidadesIFC = 100;
        d.PrecioBC3 = 1000;
        d.MedicionIFC = 1;
        AnadeCasa(documento, " | | ", "  ");
        TCasaCapitulo& y = AnadeCasa(documento, "", "01 | 03 | Y");
        y.Anulado = true;
        y.EntidadesIFC = 50;
        AnadeCasa(documento, "01 | 05 | E", "01 | 05 | E");
        TCasaCapitulo& f = AnadeCasa(documento, "01 | 06 | F", "01 | 06 | F");
        f.Aprobado = true;
        f.PrecioBC3 = 2.5F;
        f.MedicionIFC = 40;
    }

    // Held for the whole test so that the annotations format with a decimal point.
    ScopedLocale locale{"en_US"};
    TEstructuraCompletaCasaCapitulo documento;
};

// 9 of 16 budget items lie in matched relations; the larger of items and elements counts.
TEST_F(GraficasTarta, NumeroElementosConCodigoMedicionRoundsHalfAwayFromZero) {
    // Values are on a scale of 1000: 9/16 = 0.5625 gives 562.5, and 56.25% and 43.75% round up to
    // 56.3% and 43.8%; the annulled D's 100 items are not counted.
    const TDiagramaTarta diagrama = NumeroElementosConCodigoMedicion(documento);
    EXPECT_EQ(diagrama.Titulo, QStringLiteral("Número de elementos con código de medición"));
    EXPECT_EQ(diagrama.Porciones,
              (QList<TPorcionTarta>{Azul("Con código de medición", 562.5F, "Con código de medición 56.3%"),
                                    Rojo("Sin código de medición", 437.5F, "Sin código de medición 43.8%")}));
    EXPECT_EQ(diagrama.Ajustes, Directos);
    EXPECT_FALSE(diagrama.ValoresY);
}

TEST_F(GraficasTarta, GeneraMatcheadosMeasuresAgainstEitherSideAndIgnoresBudgetOnlyRelations) {
    // Over IFC, A's 5 elements are matched and X's 3 are not, so 5/8 gives 625 of 1000; B has no
    // elements, and the annulled D and Y are left out.
    const TDiagramaTarta sobreIFC = GeneraMatcheados(TModoMatcheados::SobreIFC, documento);
    EXPECT_EQ(sobreIFC.Titulo, QStringLiteral("Elementos 'matcheados' respecto a IFC"));
    EXPECT_EQ(
        sobreIFC.Porciones,
        (QList<TPorcionTarta>{Azul("Elementos 'matcheados'", 625, "Elementos 'matcheados' 62.5%"),
                              Rojo("Elementos no 'matcheados'", 375, "Elementos no 'matcheados' 37.5%")}));
    EXPECT_EQ(sobreIFC.Ajustes, Directos);
    // A's 4 items beyond its 5 elements and X's 2 items are not matched.
    const TDiagramaTarta sobreBC3 = GeneraMatcheados(TModoMatcheados::SobreBC3, documento);
    EXPECT_EQ(sobreBC3.Titulo, QStringLiteral("Elementos 'matcheados' respecto a BC3"));
    EXPECT_EQ(sobreBC3.Porciones[0].Anotacion, QStringLiteral("Elementos 'matcheados' 45.5%"));
    EXPECT_EQ(sobreBC3.Porciones[1].Anotacion, QStringLiteral("Elementos no 'matcheados' 54.5%"));
    // 5 matched out of A's 9 plus X's 2 items gives 5/11 of 1000.
    EXPECT_FLOAT_EQ(sobreBC3.Porciones[0].Valor, 454.545454F);
}

TEST_F(GraficasTarta, GeneraHistogramaCountsAnnulledRelationsOnlyWithTodos) {
    const TDiagramaTarta diagrama = GeneraHistograma(false, documento);
    EXPECT_EQ(diagrama.Titulo, QStringLiteral("Relaciones entre unidades de obra"));
    EXPECT_EQ(diagrama.Porciones,
              (QList<TPorcionTarta>{Azul("Elementos 'BC3' sin correspondencia (Total : 1)", 1, "1"),
                                    Rojo("Elementos 'IFC' sin correspondencia (Total : 1)", 1, "1"),
                                    Verde("Elementos 'IFC-BC3' con correspondencia (Total : 3)", 3, "3")}));
    EXPECT_EQ(diagrama.Ajustes, (TAjustesTarta{{}, {}, {}, {}, TPosicionLeyenda::AbajoDerecha}));
    // MaximoY is the largest count, 3, plus 5; steps of 10 and 1 are the ones chosen for counts up
    // to 100.
    EXPECT_EQ(diagrama.ValoresY, (TValoresY{false, QStringLiteral("%.0f"), 10, 1, false, 0, 8}));

    const TDiagramaTarta todos = GeneraHistograma(true, documento);
    EXPECT_EQ(todos.Titulo, QStringLiteral("Relaciones entre unidades de obra (Todos)"));
    EXPECT_EQ(todos.Porciones[1].Leyenda, QStringLiteral("Elementos 'IFC' sin correspondencia (Total : 2)"));
    EXPECT_EQ(todos.Porciones[2].Anotacion, QStringLiteral("4"));
}

TEST(GraficaHistograma, TheUnitsGrowWithTheLargestCount) {
    struct Caso {
        int casadas;
        double mayor;
        double menor;
    };
    // The cases sit on the boundaries: 100 gives steps of 10 and 1, 101 and 500 give 100 and 10,
    // and 501 gives 500 and 50; the maximum stays the count plus 5.
    for (const Caso& c : {Caso{100, 10, 1}, Caso{101, 100, 10}, Caso{500, 100, 10}, Caso{501, 500, 50}}) {
        TEstructuraCompletaCasaCapitulo documento;
        // The same code on both sides makes every relation matched, so the matched slice holds the
        // largest count.
        for (int i = 0; i < c.casadas; ++i)
            AnadeCasa(documento, "A", "A");
        const std::optional<TValoresY> valores = GeneraHistograma(false, documento).ValoresY;
        ASSERT_TRUE(valores);
        EXPECT_EQ(valores->UnidadMayor, c.mayor) << c.casadas;
        EXPECT_EQ(valores->UnidadMenor, c.menor) << c.casadas;
        EXPECT_EQ(valores->MaximoY, c.casadas + 5) << c.casadas;
    }
}

// The matched share stays within 0 and 100 %, whatever the model's count.
TEST_F(GraficasTarta, GeneraMatcheados_vs_TotalIFCNeverDrawsANegativeSlice) {
    struct Caso {
        std::int32_t total;
        float matcheados;
        const char* anotacionMatcheados;
        const char* anotacionResto;
    };
    // The document has 5 matched elements, A's, since D is annulled. A total of 20 gives 25 of
    // 100; a total of 4 would give 125% and is capped at 100; a zero or negative total gives 0.
    const Caso casos[] = {
        {20, 25, "Elementos 'matcheados' 25.0%", "Elementos no 'matcheados' 75.0%"},
        {0, 0, "Elementos 'matcheados' 0.0%", "Elementos no 'matcheados' 100.0%"},
        {4, 100, "Elementos 'matcheados' 100.0%", "Elementos no 'matcheados' 0.0%"},
        {-3, 0, "Elementos 'matcheados' 0.0%", "Elementos no 'matcheados' 100.0%"},
    };
    for (const Caso& c : casos) {
        const TDiagramaTarta diagrama = GeneraMatcheados_vs_TotalIFC(c.total, documento);
        EXPECT_EQ(diagrama.Titulo,
                  QStringLiteral("Número de elementos con código “matcheado” vs número total del ifc"));
        EXPECT_EQ(
            diagrama.Porciones,
            (QList<TPorcionTarta>{Azul("Elementos 'matcheados'", c.matcheados, c.anotacionMatcheados),
                                  Rojo("Elementos no 'matcheados'", 100 - c.matcheados, c.anotacionResto)}))
            << c.total;
        EXPECT_EQ(diagrama.Ajustes, Diagrama);
    }
}

TEST_F(GraficasTarta, NumerodeunidadesdeObraMatcheadasAddsTheUnmatchedWithTodos) {
    const TDiagramaTarta diagrama = NumerodeunidadesdeObraMatcheadas(documento, false);
    EXPECT_EQ(diagrama.Titulo, QStringLiteral("Número de unidades de obra “matcheados” y no “matcheados”"));
    EXPECT_EQ(diagrama.Porciones,
              (QList<TPorcionTarta>{Azul("Unidades de obra 'matcheadas' aprobadas", 2,
                                         "Unidades de obra 'matcheadas' aprobadas (2)"),
                                    Rojo("Unidades de obra 'matcheadas' no aprobadas", 1,
                                         "Unidades de obra 'matcheadas' no aprobadas (1)")}));
    EXPECT_EQ(diagrama.Ajustes, Diagrama);
    // The relation without sides counts as unmatched.
    const TDiagramaTarta todos = NumerodeunidadesdeObraMatcheadas(documento, true);
    ASSERT_EQ(todos.Porciones.size(), 3);
    EXPECT_EQ(todos.Porciones[0].Valor, 3);
    EXPECT_EQ(todos.Porciones[2],
              Verde("Unidades de obra no 'matcheadas'", 4, "Unidades de obra no 'matcheadas' (4)"));
}

// A's user quantity wins over its model quantity; F, without one, is valued with its model's.
TEST_F(GraficasTarta, ImporteMatcheado_vs_TotalValuesTheApprovedMatchedRelations) {
    // A is worth price 10 times user quantity 30, which is 300, and F is worth 2.5 times model
    // quantity 40, which is 100, for 400 in all; the annulled D is left out, and the rest of a
    // 1000 total is 600.
    documento.ImporteTotalBC3 = 1000;
    const TDiagramaTarta diagrama = ImporteMatcheado_vs_Total(documento);
    EXPECT_EQ(diagrama.Titulo, QStringLiteral("Importe “matcheado” y aprobado vs Total presupuesto"));
    EXPECT_EQ(diagrama.Porciones,
              (QList<TPorcionTarta>{Azul("Presupuesto no matcheado y aprobado", 600,
                                         "Presupuesto no matcheado y aprobado' 600.00 \u20AC (60.0%)"),
                                    Rojo("Presupuesto 'matcheado' y aprobado", 400,
                                         "Presupuesto 'matcheado' y aprobado 400.00 \u20AC (40.0%)")}));
    EXPECT_EQ(diagrama.Ajustes, Diagrama);

    // A total below the matched amount sets the rest to 0, while the matched percentage, 400/250,
    // goes past 100.
    documento.ImporteTotalBC3 = 250;
    const QList<TPorcionTarta> porciones = ImporteMatcheado_vs_Total(documento).Porciones;
    EXPECT_EQ(porciones[0].Valor, 0);
    EXPECT_EQ(porciones[0].Anotacion, QStringLiteral("Presupuesto no matcheado y aprobado' 0.00 € (0.0%)"));
    EXPECT_EQ(porciones[1].Anotacion, QStringLiteral("Presupuesto 'matcheado' y aprobado 400.00 € (160.0%)"));

    // A zero total keeps the title but gives no slices, whereas the other charts still draw zeros
    // on an empty document.
    documento.ImporteTotalBC3 = 0;
    const TDiagramaTarta vacio = ImporteMatcheado_vs_Total(documento);
    EXPECT_EQ(vacio.Titulo, diagrama.Titulo);
    EXPECT_TRUE(vacio.Porciones.isEmpty()) << "no budget total, nothing to show";
}

TEST_F(GraficasTarta, NumbersFollowTheLocale) {
    // The same numbers are expected with a decimal comma under this locale.
    const ScopedLocale coma("es_ES");
    documento.ImporteTotalBC3 = 1000;
    EXPECT_EQ(NumeroElementosConCodigoMedicion(documento).Porciones[0].Anotacion,
              QStringLiteral("Con código de medición 56,3%"));
    EXPECT_EQ(ImporteMatcheado_vs_Total(documento).Porciones[1].Anotacion,
              QStringLiteral("Presupuesto 'matcheado' y aprobado 400,00 € (40,0%)"));
}

// With nothing to count no division is made: the shares are the sums themselves.
TEST(GraficasTartaVacias, AnEmptyDocumentGivesZeroSlices) {
    const ScopedLocale locale("en_US");
    TEstructuraCompletaCasaCapitulo documento;
    struct Caso {
        const char* grafica;
        TDiagramaTarta diagrama;
        QList<double> valores;
        QStringList anotaciones;
    };
    // The unmatched slice gets the whole scale, 1000 for the element charts and 100 for the
    // IFC-total chart, while the count charts give zeros throughout.
    const Caso casos[] = {
        {"NumeroElementosConCodigoMedicion",
         NumeroElementosConCodigoMedicion(documento),
         {0, 1000},
         {QStringLiteral("Con código de medición 0.0%"), QStringLiteral("Sin código de medición 100.0%")}},
        {"GeneraMatcheados",
         GeneraMatcheados(TModoMatcheados::SobreBC3, documento),
         {0, 1000},
         {QStringLiteral("Elementos 'matcheados' 0.0%"), QStringLiteral("Elementos no 'matcheados' 100.0%")}},
        {"GeneraHistograma",
         GeneraHistograma(true, documento),
         {0, 0, 0},
         {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}},
        {"GeneraMatcheados_vs_TotalIFC",
         GeneraMatcheados_vs_TotalIFC(7, documento),
         {0, 100},
         {QStringLiteral("Elementos 'matcheados' 0.0%"), QStringLiteral("Elementos no 'matcheados' 100.0%")}},
        {"NumerodeunidadesdeObraMatcheadas",
         NumerodeunidadesdeObraMatcheadas(documento, true),
         {0, 0, 0},
         {QStringLiteral("Unidades de obra 'matcheadas' aprobadas (0)"),
          QStringLiteral("Unidades de obra 'matcheadas' no aprobadas (0)"),
          QStringLiteral("Unidades de obra no 'matcheadas' (0)")}},
    };
    for (const Caso& c : casos) {
        QList<double> valores;
        QStringList anotaciones;
        for (const TPorcionTarta& porcion : c.diagrama.Porciones) {
            valores.append(porcion.Valor);
            anotaciones.append(porcion.Anotacion);
        }
        EXPECT_EQ(valores, c.valores) << c.grafica;
        EXPECT_EQ(anotaciones, c.anotaciones) << c.grafica;
    }
    // With nothing counted, the histogram's maximum is 0 plus 5.
    EXPECT_EQ(GeneraHistograma(false, documento).ValoresY->MaximoY, 5);

    // With a budget total but no matched amount, the rest is the whole total, 100%.
    documento.ImporteTotalBC3 = 500;
    const QList<TPorcionTarta> importe = ImporteMatcheado_vs_Total(documento).Porciones;
    EXPECT_EQ(importe[0].Anotacion, QStringLiteral("Presupuesto no matcheado y aprobado' 500.00 € (100.0%)"));
    EXPECT_EQ(importe[1].Valor, 0);
}

} // namespace
