/*
 * Tests how budget nodes get their quantity and price. A work unit is measured by its lines or by
 * its own quantity, and quantity, factor and price are multiplied and rolled up to chapters and
 * the root. Other tests cover percentage children, rounding to cents, certified values and loops
 * in the tree. Each test builds a small tree through the fixture's TPresupuestoDePrueba, whose
 * Nodo gives nodes of one code a single shared concept, and then reads the results.
 */
#include "budget/Concepto.h"
#include "tests/budget/PresupuestoDePrueba.h"

namespace {

class Precios : public PruebaPresupuesto {
protected:
    // A percentage child has the unit "%", and its quantity acts as the rate on the price without
    // percentages; the 999 price set here does not enter that result.
    TNodo* Porcentaje(const QString& codigo, TNodo* padre, double cantidad) {
        TNodo* nodo = p.Nodo(codigo, 999, padre, cantidad, 5);
        nodo->Concepto->Unidad = QStringLiteral("%");
        return nodo;
    }
    TPresupuestoDePrueba p;
};

TEST_F(Precios, AWorkUnitsQuantityComesFromItsLinesWhenItHasAny) {
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"));
    const struct {
        const char* caso;
        std::vector<std::array<double, 4>> lineas;
        double medicion;
    } casos[] = {
        {"no lines: its own quantity", {}, 5},
        {"lines of 2 and 3", {{2, 0, 0, 0}, {1, 3, 0, 0}}, 5},
        {"one empty line", {{0, 0, 0, 0}}, 0},
        {"partials rounded before adding", {{0.004, 0, 0, 0}, {0.004, 0, 0, 0}}, 0},
        {"dimensions", {{3, 2.5, 0, 0}, {0, 4, 0, 0}, {2, 1, 1.5, 2}}, 17.5},
    };
    for (const auto& caso : casos) {
        // A fresh node per case, sharing the E01 concept, so lines from earlier cases do not add
        // up.
        TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, capitulo, 5);
        for (const auto& l : caso.lineas) {
            TPresupuestoDePrueba::Linea(partida, l[0], l[1], l[2], l[3]);
        }
        EXPECT_NEAR(partida->DaMedicion(), caso.medicion, 1e-12) << caso.caso;
    }
}

TEST_F(Precios, OnlyWorkUnitsAndTheTwoLevelsBelowHaveAQuantity) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"), 0, nullptr, 4);
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"), 0, raiz, 4);
    TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, capitulo, 4);
    TNodo* item = p.Nodo(QStringLiteral("MO01"), 0, partida, 2);
    TNodo* subitem = p.Nodo(QStringLiteral("H01"), 0, item, 1.5);
    TNodo* masAbajo = p.Nodo(QStringLiteral("H02"), 0, subitem, 7);
    const struct {
        TNodo* nodo;
        double medicion;
    } casos[] = {{raiz, 0}, {capitulo, 0}, {partida, 4}, {item, 2}, {subitem, 1.5}, {masAbajo, 0}};
    for (const auto& caso : casos) {
        EXPECT_EQ(caso.nodo->DaMedicion(), caso.medicion) << caso.nodo->DaCodigo().toStdString();
    }
    // The quantity within the work unit multiplies the quantities up to it: 1.5 x 2 x 4 = 12.
    EXPECT_EQ(subitem->DaCantidadEnPartida(), 1.5 * 2 * 4);
}

TEST_F(Precios, WorkUnitAddsFactorTimesPriceTimesQuantityThenPercentages) {
    TNodo* partida = p.Nodo(QStringLiteral("E"), 0, p.Nodo(QStringLiteral("01#")), 1);
    // A factor of 0 counts as 1: A adds 10 x 3 = 30 and B adds 2 x 4 x 1.5 = 12, making 42.
    p.Nodo(QStringLiteral("A"), 10, partida, 3, 0);
    p.Nodo(QStringLiteral("B"), 4, partida, 1.5, 2);
    EXPECT_DOUBLE_EQ(partida->DaPrecio(), 42);
    // The rate applies to 42, so 42 x 1.03 = 43.26, while the price without percentage stays 42 in
    // both the field and its getter.
    Porcentaje(QStringLiteral("%CI"), partida, 0.03);
    EXPECT_DOUBLE_EQ(partida->DaPrecio(), 43.26);
    EXPECT_DOUBLE_EQ(partida->PrecioSinPorcentaje, 42);
    EXPECT_DOUBLE_EQ(partida->DaPrecioSinPorcentaje(), 42);
}

TEST_F(Precios, ChaptersWithoutQuantityEnterTheirParentOnce) {
    // Chapters have quantity 0, yet each enters the root once at its own price: 100 + 200.
    TNodo* raiz = p.Nodo(QStringLiteral("R##"), 5);
    p.Nodo(QStringLiteral("01#"), 100, raiz);
    p.Nodo(QStringLiteral("02#"), 200, raiz);
    EXPECT_EQ(raiz->DaPrecio(), 300); // the root's own price is not used
    EXPECT_EQ(raiz->DaMedicion(), 0);
}

TEST_F(Precios, LeavesAndNodesOutsideTheRollUpKeepTheirOwnPrice) {
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"));
    TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, capitulo, 1);
    TNodo* item = p.Nodo(QStringLiteral("MO01"), 0, partida, 1);
    // 3.456 comes back rounded to cents, because H02 is not rolled up at this depth.
    TNodo* subitem = p.Nodo(QStringLiteral("H01"), 3.456, item, 1);
    p.Nodo(QStringLiteral("H02"), 50, subitem, 1);
    EXPECT_EQ(subitem->DaPrecio(), 3.46); // has a child, but two levels below the work unit
    EXPECT_EQ(p.Nodo(QStringLiteral("L"), 1.235)->DaPrecio(), 1.24); // a leaf, anywhere
}

TEST_F(Precios, PricesThatCancelOutGiveZero) {
    TNodo* partida = p.Nodo(QStringLiteral("E"), 0, p.Nodo(QStringLiteral("01#")), 1);
    // 0.01 x 0.001 x 0.04 rounds to 0, and adding the same negative amount still gives 0.
    p.Nodo(QStringLiteral("A"), 0.01, partida, 0.001, 0.04);
    EXPECT_EQ(partida->DaPrecio(), 0);
    p.Nodo(QStringLiteral("B"), -0.01, partida, 0.001, 0.04);
    EXPECT_EQ(partida->DaPrecio(), 0);
}

// A small budget with everything at once: measured work units, a percentage, chapters without
// quantity and a concept used at three places.
TEST_F(Precios, RootPriceOfASmallBudget) {
    TNodo* raiz = p.Nodo(QStringLiteral("OBRA##"));
    TNodo* c1 = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* c2 = p.Nodo(QStringLiteral("02#"), 0, raiz);

    TNodo* e01 = p.Nodo(QStringLiteral("E01"), 0, c1, 10);
    TPresupuestoDePrueba::Linea(e01, 2, 3.5); // 7
    TPresupuestoDePrueba::Linea(e01, 0, 4);   // 4
    p.Nodo(QStringLiteral("MO"), 10, e01, 0.5);
    TNodo* mat1 = p.Nodo(QStringLiteral("MAT"), 4, e01, 2);
    Porcentaje(QStringLiteral("%CI"), e01, 0.03);

    p.Nodo(QStringLiteral("E02"), 20.5, c1, 3);
    TNodo* e03 = p.Nodo(QStringLiteral("E03"), 0, c2, 2);
    TNodo* mat2 = p.Nodo(QStringLiteral("MAT"), 4, e03, 1);
    TNodo* mat3 = p.Nodo(QStringLiteral("MAT"), 4, e03, 1.5, 2);

    // Nodo reuses the MAT concept for all three nodes, and the later price change relies on this.
    ASSERT_EQ(mat1->Concepto, mat2->Concepto);
    ASSERT_EQ(mat1->Concepto, mat3->Concepto);
    EXPECT_EQ(e01->DaMedicion(), 11);
    EXPECT_NEAR(e01->DaPrecio(), 13.39, 1e-9); // 10 x 0.5 + 4 x 2, plus 3 %
    EXPECT_NEAR(e03->DaPrecio(), 16, 1e-9);    // 4 x 1 + 2 x 4 x 1.5
    EXPECT_NEAR(c1->DaPrecio(), 208.79, 1e-9); // 11 x 13.39 + 3 x 20.5
    EXPECT_NEAR(c2->DaPrecio(), 32, 1e-9);
    EXPECT_NEAR(raiz->DaPrecio(), 240.79, 1e-9);

    mat1->Concepto->Precio = 5; // one change of the shared concept reaches every place
    // After the change, E01 is (10 x 0.5 + 5 x 2) x 1.03 = 15.45 on 11 units, E02 stays at 3 x
    // 20.5, and E03 is (5 + 2 x 5 x 1.5) x 2 = 40.
    EXPECT_NEAR(raiz->DaPrecio(), 11 * 15.45 + 61.5 + 2 * 20, 1e-9);
}

TEST_F(Precios, CertifiedFormsUseTheCertifiedValuesOfTheLines) {
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"));
    TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, capitulo, 9);
    p.Nodo(QStringLiteral("A"), 10, partida, 1);
    TUnidadMedicion linea;
    linea.Unidades = 4;
    // The line is added twice, once with Realizadas 2 and once with 0; the units alone give 4 + 4
    // = 8, and the certified units times length give 2 x 1.5 twice, which is 6.
    TCertificacion& certificada = linea.Ocasionales.Edita().Certificacion;
    certificada.UnidadesCertificadas = 2;
    certificada.LongitudCertificada = 1.5;
    certificada.Realizadas = 2;
    partida->AnadeUnidadMedicion(linea);
    certificada.Realizadas = 0;
    partida->AnadeUnidadMedicion(linea);
    EXPECT_EQ(partida->DaMedicionBase(false), 8);
    EXPECT_EQ(partida->DaMedicionBase(true), 6);
    EXPECT_EQ(partida->DaMedicionBaseCertificada(false), 6);
    EXPECT_EQ(partida->DaMedicionBaseCertificada(true), 6);
    EXPECT_EQ(partida->DaMedicionRealizada(), 6);
    // The child has no lines, so its certified quantity is 0.
    EXPECT_EQ(partida->DaImporteRealizado(), 0);
    EXPECT_EQ(partida->DaImporte(), 10);
    EXPECT_EQ(capitulo->DaImporteRealizado(), 0);
}

// A loop made behind the links' back (children lists edited by hand) still prices in finite time.
TEST_F(Precios, ALoopOfChildrenPricesInFiniteTime) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* a = p.Nodo(QStringLiteral("A#"), 0, raiz);
    TNodo* b = p.Nodo(QStringLiteral("B#"), 7, a);
    // Appending by hand goes around EnlazaHijo, so A and B become each other's descendants.
    b->Hijos.append(a);
    EXPECT_GE(raiz->DaPrecio(), 0);
    EXPECT_LE(a->DaNivel(), TNodo::ProfundidadMaxima);
    a->Padre = b; // a loop of parents too
    // With the parents in a loop, the level stops at the maximum depth instead of climbing
    // forever.
    EXPECT_EQ(a->DaNivel(), TNodo::ProfundidadMaxima);
    EXPECT_FALSE(a->DaNumeracion().isEmpty());
    EXPECT_GE(b->DaCantidadEnPartida(), 0);
    // EnlazaHijo refuses a child for a node inside a loop and returns false.
    EXPECT_FALSE(a->EnlazaHijo(p.Nodo(QStringLiteral("X")))); // nor does a loop take a child
}

} // namespace
