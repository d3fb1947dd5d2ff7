// The plug-in's model queries run on the example models loaded into the stand-in viewer, checked
// against what the example files hold, worked out by hand from their geometry.

#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "host/ifc/IfcReader.h"
#include "host/viewer/ViewerSession.h"
#include "tests/hostviewer/ExampleFiles.h"
#include "viewer/ConsultasArbol.h"
#include "viewer/MedicionesModelo.h"
#include "viewer/ViewerFunctions.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using host::ViewerSession;
// A fixed handle passed to every viewer call; the tests only pass it on and never dereference it.
viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x5151);

// The three property names the queries read to build each code triple of the form "Capitulo |
// Subcapitulo | Partida".
TNombresPropiedades exampleNames() {
    TNombresPropiedades names;
    names.Capitulo = QStringLiteral("Capitulo");
    names.SubCapitulo = QStringLiteral("Subcapitulo");
    names.UnidadObra = QStringLiteral("Partida");
    return names;
}

class ModelQueries : public ::testing::Test {
protected:
    // The viewer session is a shared singleton, so models are cleared both before and after each
    // test to keep one test's models out of the next.
    void SetUp() override {
        viewer::load_viewer_functions();
        ViewerSession::instance().clearModels();
    }
    void TearDown() override { ViewerSession::instance().clearModels(); }

    // An ASSERT inside a helper returns only from the helper, so a failed read stops the load but
    // not the test; the reader's error text is printed with the failure.
    static void load(const char* name) {
        host::ReadResult result = host::readIfcFile(examplePath(name));
        ASSERT_TRUE(result.model.has_value()) << result.error.toStdString();
        ViewerSession::instance().addModel(std::move(*result.model));
    }
};

TEST_F(ModelQueries, ListTheExampleTextPropertyNames) {
    load("edificio.ifc");
    platform::StringList names;
    // Sorting and dropping duplicates make each name appear once, in alphabetical order, however
    // many objects carry it.
    names.setSorted(true);
    names.setIgnoreDuplicates(true);
    ExtraeNombresPropiedades(kPlugin, names);
    EXPECT_EQ(names.lines(), (QStringList{QStringLiteral("Capitulo"), QStringLiteral("Partida"),
                                          QStringLiteral("Reference"), QStringLiteral("Subcapitulo")}));
}

TEST_F(ModelQueries, ListTheExampleCodeTriplesAndCountItsElements) {
    load("edificio.ifc");
    platform::StringList lines;
    // E03FAC and E03TAB share the subchapter 03.01 and still get a line each, because the lines
    // are whole triples.
    ExtraeInformacionCapitulos(kPlugin, exampleNames(), lines);
    EXPECT_EQ(lines.lines(),
              (QStringList{QStringLiteral("01 | 01.01 | E01SOL"), QStringLiteral("01 | 01.02 | E01ESC"),
                           QStringLiteral("02 | 02.01 | E02PIL"), QStringLiteral("02 | 02.02 | E02VIG"),
                           QStringLiteral("03 | 03.01 | E03FAC"), QStringLiteral("03 | 03.01 | E03TAB"),
                           QStringLiteral("04 | 04.01 | E04CUB")}));
    // 17 objects less the project, site, building, storey and the porch's assembly.
    EXPECT_EQ(DaTotalEntidadesIFC(kPlugin), 12);
}

// Each group's boxes: count, summed volume and summed area.
TEST_F(ModelQueries, TotalEachExampleGroupFromTheElementMeshes) {
    load("edificio.ifc");
    struct Case {
        const char* triple;
        int elements;
        double volume;
        double area;
    };
    // Worked case: the slab E01SOL is 10 x 6 x 0.3 = 18 in volume and 2 x (60 + 3 + 1.8) = 129.6
    // in area.
    const Case cases[] = {
        {"03 | 03.01 | E03FAC", 4, 2 * (10 * 0.25 * 3) + 2 * (5.5 * 0.25 * 3),
         2 * 2 * (10 * 0.25 + 10 * 3 + 0.25 * 3) + 2 * 2 * (5.5 * 0.25 + 5.5 * 3 + 0.25 * 3)},
        {"01 | 01.01 | E01SOL", 1, 10 * 6 * 0.3, 2 * (10 * 6 + 10 * 0.3 + 6 * 0.3)},
        {"02 | 02.01 | E02PIL", 2, 2 * (0.3 * 0.3 * 3), 2 * 2 * (0.3 * 0.3 + 2 * 0.3 * 3)},
        {"02 | 02.02 | E02VIG", 2, 2 * (0.2 * 2 * 0.3),
         2 * 2 * (0.2 * 2 + 0.2 * 0.3 + 2 * 0.3)}, // assembly parts
        {"05 | 05.01 | E05PIN", 0, 0, 0},          // only in the budget
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triple);
        TMedicionIFC measured;
        measured.CasaEstructura = QString::fromUtf8(c.triple);
        // The triple set in CasaEstructura selects which elements are summed into NumeroElementos,
        // Volumen and Area.
        ExtraeMediciones(kPlugin, exampleNames(), measured);
        EXPECT_EQ(measured.NumeroElementos, c.elements);
        // The tolerances absorb floating sums over the element meshes; area sums are larger, so
        // their tolerance is looser.
        EXPECT_NEAR(measured.Volumen, c.volume, 1e-4);
        EXPECT_NEAR(measured.Area, c.area, 1e-3);
    }
}

// The example budget and model are made to relate: most work units have elements, two budget
// work units have none, and two groups of elements have no work unit.
TEST_F(ModelQueries, ExampleBudgetAndModelShareMostCodes) {
    load("edificio.ifc");
    platform::StringList modelLines;
    ExtraeInformacionCapitulos(kPlugin, exampleNames(), modelLines);
    TMedicion budget;
    platform::StringList budgetLines;
    GeneraListaBC3_L1(examplePath("edificio.bc3"), budget, budgetLines);

    const auto workUnits = [](const platform::StringList& lines) {
        std::set<QString> codes;
        for (const QString& line : lines.lines())
            codes.insert(line.section(QStringLiteral(" | "), 0, 2));
        return codes;
    };
    const std::set<QString> inModel = workUnits(modelLines);
    const std::set<QString> inBudget = workUnits(budgetLines);
    std::set<QString> both, budgetOnly, modelOnly;
    // Each budget triple goes to exactly one of both or budgetOnly, depending on whether the model
    // also has it.
    for (const QString& code : inBudget)
        (inModel.count(code) ? both : budgetOnly).insert(code);
    for (const QString& code : inModel) {
        if (!inBudget.count(code))
            modelOnly.insert(code);
    }
    // The model's seven triples less its two model-only ones leave five shared.
    EXPECT_EQ(both.size(), 5u);
    EXPECT_EQ(budgetOnly, (std::set<QString>{QStringLiteral("04 | 04.01 | E04CAN"),
                                             QStringLiteral("05 | 05.01 | E05PIN")}));
    EXPECT_EQ(modelOnly, (std::set<QString>{QStringLiteral("01 | 01.02 | E01ESC"),
                                            QStringLiteral("02 | 02.02 | E02VIG")}));
}

TEST_F(ModelQueries, ReadIfc2x3ModelsLikeIfc4Ones) {
    // The second example file is read as IFC2x3 and must answer the same queries the same way.
    load("nave.ifc");
    platform::StringList lines;
    ExtraeInformacionCapitulos(kPlugin, exampleNames(), lines);
    EXPECT_EQ(lines.lines(),
              (QStringList{QStringLiteral("01 | 01.01 | E01SOL"), QStringLiteral("02 | 02.01 | E02PIL"),
                           QStringLiteral("03 | 03.01 | E03FAC")}));
    EXPECT_EQ(DaTotalEntidadesIFC(kPlugin), 5);
    TMedicionIFC walls;
    walls.CasaEstructura = QStringLiteral("03 | 03.01 | E03FAC");
    ExtraeMediciones(kPlugin, exampleNames(), walls);
    EXPECT_EQ(walls.NumeroElementos, 2);
    // Two walls of 8 x 0.2 x 2.5 = 4 each, so 8 in all.
    EXPECT_NEAR(walls.Volumen, 2 * (8 * 0.2 * 2.5), 1e-4);
}

} // namespace
