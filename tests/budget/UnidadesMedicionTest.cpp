/*
 * Checks measurement lines and lists of them. A single line has a partial computed from its units
 * and three sizes, a certified partial, equality, and copies of its separately kept texts. A list
 * has totals made from rounded partials, owns the lines added to it, swaps positions, and can be
 * grouped by the kept keys into a fresh list. Each test builds its lines through Linea and works
 * only on lists of its own, so no state passes between tests.
 */
#include "budget/TodasLasUnidadesMedicionAgrupada.h"
#include "tests/budget/PresupuestoDePrueba.h"

namespace {

// Sets only the units and three sizes; every other member keeps what a default-built line has, so
// each test sets just the fields it checks.
TUnidadMedicion Linea(double unidades, double longitud = 0, double latitud = 0, double altura = 0) {
    TUnidadMedicion linea;
    linea.Unidades = unidades;
    linea.Longitud = longitud;
    linea.Latitud = latitud;
    linea.Altura = altura;
    return linea;
}

// Zero factors are skipped rather than multiplied: {0,5,0,0} gives 5, not 0, and all zeros give 0.
// The table expects a result rounded to two decimals, so 1.235 gives 1.24 and 0.004 gives 0. A
// negative count keeps its sign: -2 × 1.5 = -3.
TEST(UnidadMedicion, PartialMultipliesTheValuesThatAreNotZero) {
    const struct {
        double unidades, longitud, latitud, altura, parcial;
    } casos[] = {
        {0, 0, 0, 0, 0},   {0, 5, 0, 0, 5},     {2, 0, 3, 0, 6},        {3, 2.5, 0, 0, 7.5}, {0, 4, 0, 0, 4},
        {2, 3, 4, 5, 120}, {0.004, 0, 0, 0, 0}, {1.235, 0, 0, 0, 1.24}, {-2, 1.5, 0, 0, -3}, {0, 0, 0, 7, 7},
    };
    for (const auto& caso : casos) {
        EXPECT_NEAR(Linea(caso.unidades, caso.longitud, caso.latitud, caso.altura).DaMedicionParcial(),
                    caso.parcial, 1e-12)
            << caso.unidades << " " << caso.longitud << " " << caso.latitud << " " << caso.altura;
    }
}

TEST(UnidadMedicion, CertifiedPartialIsZeroWithoutCertifiedUnits) {
    TUnidadMedicion linea;
    // Edita gives a writable reference into the line's separately kept data, and the test keeps
    // writing through it after the first check.
    TCertificacion& certificada = linea.Ocasionales.Edita().Certificacion;
    certificada.UnidadesCertificadas = 0;
    certificada.LongitudCertificada = 3;
    certificada.AlturaCertificada = 2;
    // Unlike the plain partial, zero certified units make the certified partial zero even with
    // certified sizes set.
    EXPECT_EQ(linea.DaMedicionParcialCertificada(), 0);
    certificada.UnidadesCertificadas = 2;
    // With 2 units, the certified sizes 3 and 2 give 2 × 3 × 2 = 12.
    EXPECT_EQ(linea.DaMedicionParcialCertificada(), 12);
}

TEST(UnidadMedicion, EqualityLooksAtCommentAndTheLastTwoGroupingKeys) {
    TUnidadMedicion a = Linea(1);
    a.Comentario = QStringLiteral("Planta");
    a.Ocasionales.Edita().Agrupacion2 = QStringLiteral("x");
    TUnidadMedicion b = Linea(9);
    b.Comentario = QStringLiteral("Planta");
    b.Ocasionales.Edita().Agrupacion2 = QStringLiteral("x");
    b.Ocasionales.Edita().Agrupacion1 = QStringLiteral("other");
    // The lines are equal even though their units (1 and 9) and their Agrupacion1 differ, so
    // neither takes part in Igual.
    EXPECT_TRUE(a.Igual(b));
    b.Ocasionales.Edita().Agrupacion3 = QStringLiteral("y");
    EXPECT_FALSE(a.Igual(b));
}

// The texts and the certification that a line keeps apart are its own: a copy, made or assigned,
// does not change with the original.
TEST(UnidadMedicion, CopiesKeepTheirOwnTextsAndCertification) {
    TUnidadMedicion original = Linea(1);
    original.Ocasionales.Edita().Etiqueta = QStringLiteral("et");
    original.Ocasionales.Edita().Certificacion.UnidadesCertificadas = 2;
    TUnidadMedicion construida(original);
    TUnidadMedicion asignada = Linea(5);
    asignada.Ocasionales.Edita().Agrupacion1 = QStringLiteral("propia");
    // Assignment replaces the Agrupacion1 that the target held; it is checked below as empty.
    asignada = original;
    const TUnidadMedicion& misma = asignada;
    // Assigning a line to itself through a reference must leave the copied values intact.
    asignada = misma;
    // Changing the original after both copies were made must reach neither copy.
    TOcasionalesMedicion& cambiados = original.Ocasionales.Edita();
    cambiados.Etiqueta = QStringLiteral("otra");
    cambiados.Certificacion.UnidadesCertificadas = 7;
    cambiados.Agrupacion1 = QStringLiteral("nueva");
    for (const TUnidadMedicion* copia : {&construida, &asignada}) {
        const TOcasionalesMedicion& suyos = copia->Ocasionales.Da();
        EXPECT_EQ(suyos.Etiqueta, QStringLiteral("et"));
        EXPECT_EQ(suyos.Certificacion.UnidadesCertificadas, 2);
        EXPECT_TRUE(suyos.Agrupacion1.isEmpty());
    }
}

TEST(TodasLasUnidadesMedicion, TotalsRoundEachPartialBeforeAdding) {
    TTodasLasUnidadesMedicion lista;
    EXPECT_EQ(lista.DaTotalMedicion(), 0);
    EXPECT_EQ(lista.DaTotalItems(), 0);
    // Each 0.004 partial rounds to 0 before adding, so two of them total 0 and not 0.008, which
    // would round to 0.01.
    lista.Anade(Linea(0.004), nullptr);
    lista.Anade(Linea(0.004), nullptr);
    EXPECT_EQ(lista.DaTotalMedicion(), 0);
    // Nulo clears the two earlier lines before the next case.
    lista.Nulo();
    lista.Anade(Linea(2, 1.5), nullptr);
    lista.Anade(Linea(0), nullptr);
    lista.Anade(Linea(3), nullptr);
    // 3 + 0 + 3: the line with zero units adds nothing to the measurement.
    EXPECT_DOUBLE_EQ(lista.DaTotalMedicion(), 6);
    EXPECT_EQ(lista.DaTotalItems(), 6); // the empty line counts one
}

TEST(TodasLasUnidadesMedicion, AnadeOwnsACopyAndBorraFreesOnlyItsOwnLines) {
    TTodasLasUnidadesMedicion lista;
    TTodasLasUnidadesMedicion otra;
    TNodo propietario;
    const TUnidadMedicion modelo = Linea(1);
    // Anade stores a copy of its own, not the line passed in, and records the owning node in it.
    TUnidadMedicion* linea = lista.Anade(modelo, &propietario);
    EXPECT_NE(linea, &modelo);
    EXPECT_EQ(linea->Nodo, &propietario);
    TUnidadMedicion* ajena = otra.Anade(modelo, nullptr);
    // A line that another list owns is refused and stays in that list.
    EXPECT_FALSE(lista.Borra(ajena));
    EXPECT_EQ(otra.DaTotal(), 1);
    // Positions are checked: 1 is past the single line and -1 is below zero, so both calls return
    // false.
    EXPECT_FALSE(lista.Borra(1));
    EXPECT_FALSE(lista.Borra(-1));
    EXPECT_TRUE(lista.Borra(linea));
    EXPECT_EQ(lista.DaTotal(), 0);
    EXPECT_TRUE(otra.Borra(0));
}

TEST(TodasLasUnidadesMedicion, SwapExchangesValidPositionsAndIgnoresOthers) {
    TTodasLasUnidadesMedicion lista;
    TUnidadMedicion* a = lista.Anade(Linea(1), nullptr);
    TUnidadMedicion* b = lista.Anade(Linea(2), nullptr);
    lista.Swap(0, 1);
    EXPECT_EQ(lista.DaPorPosicion(0), b);
    EXPECT_EQ(lista.DaPorPosicion(1), a);
    // A pair with any position outside 0..1 leaves the order unchanged, even when the other
    // position is valid.
    for (const auto& [i, j] : {std::pair{0, 2}, std::pair{-1, 0}, std::pair{5, 7}}) {
        lista.Swap(i, j);
        EXPECT_EQ(lista.DaPorPosicion(0), b);
        EXPECT_EQ(lista.DaPorPosicion(1), a);
    }
    EXPECT_EQ(lista.DaPorPosicion(2), nullptr);
}

TEST(TodasLasUnidadesMedicionAgrupada, GroupsByTheKeptKeysAddingRoundedPartials) {
    TTodasLasUnidadesMedicion lineas;
    TUnidadMedicion a = Linea(2, 1.5);
    a.Ocasionales.Edita().Agrupacion1 = QStringLiteral("P1");
    a.Ocasionales.Edita().Agrupacion2 = QStringLiteral("Muro");
    TUnidadMedicion b = Linea(4);
    b.Ocasionales.Edita().Agrupacion1 = QStringLiteral("P2");
    b.Ocasionales.Edita().Agrupacion2 = QStringLiteral("Muro");
    lineas.Anade(a, nullptr);
    lineas.Anade(b, nullptr);

    TTodasLasUnidadesMedicionAgrupada agrupada;
    // With the first flag off, Agrupacion1 is not part of the key, so both lines share Muro and
    // merge: 2 × 1.5 = 3 plus 4 gives 7.
    agrupada.AsignaMedicionesAgrupadas(lineas, false, true, true);
    ASSERT_EQ(agrupada.DaTotal(), 1);
    EXPECT_EQ(agrupada.DaPorPosicion(0)->Unidades, 7);
    EXPECT_EQ(agrupada.DaPorPosicion(0)->Longitud, 1.5); // the first line's other fields
    // The merged line keeps no Agrupacion1 and no owning node.
    EXPECT_TRUE(agrupada.DaPorPosicion(0)->Ocasionales.Da().Agrupacion1.isEmpty());
    EXPECT_EQ(agrupada.DaPorPosicion(0)->Nodo, nullptr);

    // With Agrupacion1 kept, P1 and P2 stay apart as 3 and 4, in the order the lines were added.
    agrupada.AsignaMedicionesAgrupadas(lineas, true, true, true);
    ASSERT_EQ(agrupada.DaTotal(), 2);
    EXPECT_EQ(agrupada.DaPorPosicion(0)->Unidades, 3);
    EXPECT_EQ(agrupada.DaPorPosicion(1)->Unidades, 4);

    TTodasLasUnidadesMedicion vacia;
    // Grouping an empty list also clears the two lines the previous call left.
    agrupada.AsignaMedicionesAgrupadas(vacia, true, true, true);
    EXPECT_EQ(agrupada.DaTotal(), 0);
}

} // namespace
