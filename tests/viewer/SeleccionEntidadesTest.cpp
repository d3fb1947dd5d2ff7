/*
 * Checks the model queries against the shared model from CreaModeloConsultas: selecting ids by
 * exact code values from the viewer's flat list, listing every object, summing a group's measures
 * into a record, measuring one element, marking visibility, and the behaviour when the viewer
 * exports no functions. Each case rebuilds the model first, so the recorded calls, visibility
 * calls and object states start empty and earlier cases leave nothing behind. Expected ids are
 * written in the flat-list order given in the model's header comment, which is the order the
 * queries return them in.
 */
#include "viewer/SeleccionEntidades.h"

#include "tests/viewer/ModeloConsultas.h"
#include "viewer/MedicionesModelo.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<viewer::ObjectId>;

// Builds the code triple that a selection or record compares against; an empty field asks for
// objects that lack that code, as the empty-chapter and empty-triple cases show.
TCasaEstructuraCapitulos DaCasa(const QByteArray& capitulo, const QByteArray& subCapitulo,
                                const QByteArray& unidadObra) {
    TCasaEstructuraCapitulos casa;
    casa.Capitulo = capitulo;
    casa.SubCapitulo = subCapitulo;
    casa.UnidadObra = unidadObra;
    return casa;
}

// One selection case: a label for the trace, the property names with their ignore flags, the
// triple asked for, and the ids expected in flat-list order.
struct CasoSeleccion {
    const char* caso;
    TNombresPropiedades nombres;
    TCasaEstructuraCapitulos casa;
    Ids seleccion;
};

TEST(SeleccionaEntidades, SelectsFromTheFlatListByExactValues) {
    const TNombresPropiedades codigos = DaNombresCodigos();
    const TNombresPropiedades sinCapitulo = DaNombresCodigos(true);
    const TNombresPropiedades sinSubCapitulo = DaNombresCodigos(false, true);
    const TNombresPropiedades sinPartida = DaNombresCodigos(false, false, true);
    // Ids follow the flat list 1 2 3 4 13 10 11 12 14 15 16 17 18 19 21 22 20, so with the chapter
    // ignored the answer is 11, 12, 22, 20, with the flat-only object 20 last.
    const CasoSeleccion casos[] = {
        {"one triple, the flat-only object too", codigos, DaCasa("01", "02", "E01"), {11, 12, 20}},
        {"letter case counts", codigos, DaCasa("01", "02", "e01"), {13}},
        {"no blanks are trimmed", codigos, DaCasa("01", "02", "E01 "), {}},
        {"an 8-bit code", codigos, DaCasa("01", "02", "E0\xD1"), {18}},
        {"the later set gives the chapter", codigos, DaCasa("03", "02", "E02"), {17}},
        {"the earlier set's chapter is replaced", codigos, DaCasa("01", "02", "E02"), {}},
        {"empty chapter: objects without one", codigos, DaCasa("", "02", "E01"), {22}},
        {"ignored chapter matches any", sinCapitulo, DaCasa("99", "02", "E01"), {11, 12, 22, 20}},
        {"ignored sub-chapter matches any", sinSubCapitulo, DaCasa("01", "99", "E01"), {11, 12, 20}},
        {"empty work unit: none, empty or without value", codigos, DaCasa("01", "02", ""), {14, 15, 16}},
        {"the work-unit flag is not read", sinPartida, DaCasa("01", "02", ""), {14, 15, 16}},
        {"the work-unit flag does not widen", sinPartida, DaCasa("01", "02", "E01"), {11, 12, 20}},
        {"empty triple: objects without codes", codigos, DaCasa("", "", ""), {1, 2, 3, 4, 10, 19, 21}},
        {"no match", codigos, DaCasa("09", "09", "X"), {}},
    };
    for (const CasoSeleccion& caso : casos) {
        SCOPED_TRACE(caso.caso);
        CreaModeloConsultas();
        // Prefilled with ids the model lacks, to show the call replaces the vector's contents
        // rather than appending; "no match" must leave it empty.
        Ids ids{99, 98};
        // The returned count must equal the number of ids written.
        EXPECT_EQ(SeleccionaEntidades(kPlugin, caso.nombres, caso.casa, ids), caso.seleccion.size());
        EXPECT_EQ(ids, caso.seleccion);
    }
}

TEST(SeleccionaTodasLasEntidades, ListsEveryObjectInTheViewersOrder) {
    testviewer::Model& modelo = CreaModeloConsultas();
    Ids ids{99};
    // 17 is every object in the model, including 20, which is reachable from the flat list only.
    EXPECT_EQ(SeleccionaTodasLasEntidades(kPlugin, ids), 17u);
    EXPECT_EQ(ids, Ids(modelo.allIds().cbegin(), modelo.allIds().cend()));
}

// One group's expected sums, compared exactly as 32-bit values.
struct CasoMediciones {
    const char* caso;
    TCasaEstructuraCapitulos casa;
    qint32 elementos;
    float area;
    float volumen;
    float longitud;
};

TEST(ExtraeMediciones, SumsTheGroupIn32BitFloatsAndKeepsTheTriple) {
    const CasoMediciones casos[] = {
        // 0.7 + 0.1 + 0.1 narrowed one by one and added in floats is 0x1.cccccep-1, not
        // float(0.9); 16777216 + 1 + 1 stays 16777216 in floats (16777218 in doubles). The
        // diagonals are 5 and 3; 20's box is not given and adds nothing, not 12's box again.
        {"three elements", DaCasa("01", "02", "E01"), 3, 0x1.cccccep-1f, 16777216.0f, 8.0f},
        {"no element", DaCasa("09", "09", "X"), 0, 0.0f, 0.0f, 0.0f},
    };
    for (const CasoMediciones& caso : casos) {
        SCOPED_TRACE(caso.caso);
        CreaModeloConsultas();
        // The record starts at 5 elements and 9 for each sum, so the expected values prove the
        // call overwrites them; "no element" must give zeros, not leave 5 and 9.
        TMedicionIFC medicion;
        medicion.CasaEstructura = caso.casa;
        medicion.NumeroElementos = 5;
        medicion.Area = medicion.Volumen = medicion.Longitud = 9;

        ExtraeMediciones(kPlugin, DaNombresCodigos(), medicion);

        EXPECT_EQ(medicion.NumeroElementos, caso.elementos);
        EXPECT_EQ(medicion.Area, caso.area);
        EXPECT_EQ(medicion.Volumen, caso.volumen);
        EXPECT_EQ(medicion.Longitud, caso.longitud);
        // The triple the record asked for is kept as it was.
        EXPECT_EQ(medicion.CasaEstructura.ToString(), caso.casa.ToString());
    }
}

// Unlike ExtraeMediciones, this adds to the record: 2 elements become 3, a length of 1 plus the 3
// x 4 x 0 diagonal of 5 gives 6, and the area becomes element 11's 0.7.
TEST(ExtraeInformacionMediciones2, AddsOneElementToWhatTheRecordHolds) {
    testviewer::Model& modelo = CreaModeloConsultas();
    TMedicionIFC medicion;
    medicion.NumeroElementos = 2;
    medicion.Longitud = 1;
    ExtraeInformacionMediciones2(kPlugin, 11, medicion);
    EXPECT_EQ(medicion.NumeroElementos, 3);
    EXPECT_EQ(medicion.Longitud, 6.0f);
    EXPECT_EQ(medicion.Area, 0.7f);

    // Cleared so the list below holds only the second call's queries, in the order volume, area,
    // then bounds.
    modelo.calls.clear();
    ExtraeInformacionMediciones2(kPlugin, 12, medicion);
    QList<QByteArray> llamadas;
    for (const testviewer::Call& llamada : modelo.calls)
        llamadas.append(llamada.function);
    EXPECT_EQ(llamadas, (QList<QByteArray>{"get_volume", "get_total_area", "get_bounds"}));
}

struct CasoDiagonal {
    const char* caso;
    viewer::Bounds caja;
    float diagonal;
};

TEST(ExtraeInformacionMediciones2, TakesTheDiagonalIn32BitFloatsAddingTheZSquareLast) {
    const CasoDiagonal casos[] = {
        {"3 x 4 x 0", {0, 0, 0, 3, 4, 0}, 5.0f},
        {"corners the other way round", {3, 4, 0, 0, 0, 0}, 5.0f},
        // 4092 x 181 x 109: the float sum of the x and y squares, then the z square, gives
        // 0x1.001736p+12; adding in another order, or in doubles, gives 0x1.001738p+12.
        {"x and y squares first", {-2, 10, 0.5, 4090, 191, 109.5}, 0x1.001736p+12f},
    };
    for (const CasoDiagonal& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A fresh model holding one element, so the diagonal depends on the case's box alone.
        testviewer::Model& modelo = testviewer::reset();
        modelo.addRoot(1, "IfcWall").element().withBounds(caso.caja);
        TMedicionIFC medicion;
        ExtraeInformacionMediciones2(kPlugin, 1, medicion);
        EXPECT_EQ(medicion.Longitud, caso.diagonal);
    }
}

// One marking case: the state given to every object first, the triple, and the ids then shown.
struct CasoMarca {
    const char* caso;
    viewer::VisibleType otros;
    TCasaEstructuraCapitulos casa;
    QList<viewer::ObjectId> grupo;
};

TEST(MarcaEntidades, SetsEveryObjectThenShowsTheGroupThenRedraws) {
    const CasoMarca casos[] = {
        {"hide others", viewer::Hidden, DaCasa("01", "02", "E01"), {11, 12, 20}},
        {"see-through", viewer::SeeThrough, DaCasa("01", "02", "E01"), {11, 12, 20}},
        {"an empty group is still shown", viewer::Hidden, DaCasa("09", "09", "X"), {}},
    };
    for (const CasoMarca& caso : casos) {
        SCOPED_TRACE(caso.caso);
        testviewer::Model& modelo = CreaModeloConsultas();
        // Expected: two visibility calls, first all ids with the case's state, then the group as
        // Shown, with a single invalidate as the last call.
        MarcaEntidades(kPlugin, DaNombresCodigos(), caso.casa, caso.otros);

        ASSERT_EQ(modelo.visibilityCalls.size(), 2);
        EXPECT_EQ(modelo.visibilityCalls[0].ids, modelo.allIds());
        EXPECT_EQ(modelo.visibilityCalls[0].state, caso.otros);
        EXPECT_EQ(modelo.visibilityCalls[1].ids, caso.grupo);
        EXPECT_EQ(modelo.visibilityCalls[1].state, viewer::Shown);
        EXPECT_EQ(modelo.invalidateCount, 1);
        EXPECT_EQ(modelo.calls.last().function, QByteArray("invalidate"));
        // Object 13 (e01) is outside the E01 group, so it keeps the state given to everything.
        EXPECT_EQ(modelo.stateOf(13), caso.otros);
    }
}

TEST(SeleccionEntidades, AViewerWithoutFunctionsSelectsNothing) {
    testviewer::Model& modelo = CreaModeloConsultas();
    // From here every viewer entry point is missing, so each query must give its neutral result
    // without reaching the model.
    testviewer::hideAllFunctions();
    Ids ids{99};
    EXPECT_EQ(SeleccionaEntidades(kPlugin, DaNombresCodigos(), DaCasa("", "", ""), ids), 0u);
    // The ids prefilled with 99 are emptied, not left in place.
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(SeleccionaTodasLasEntidades(kPlugin, ids), 0u);
    TMedicionIFC medicion;
    medicion.NumeroElementos = 4;
    ExtraeMediciones(kPlugin, DaNombresCodigos(), medicion);
    // The record's count is reset from 4 to 0, as for a group with no elements.
    EXPECT_EQ(medicion.NumeroElementos, 0);
    MarcaEntidades(kPlugin, DaNombresCodigos(), DaCasa("", "", ""), viewer::Hidden);
    EXPECT_TRUE(modelo.calls.isEmpty());
}

} // namespace
