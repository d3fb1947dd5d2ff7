/*
 * Tests of edits that act on a whole TMedicion: clearing measurement lines, merging another file's
 * chapters, merging duplicate chapters, finding the level of the work units, sorting the root's
 * children, scaling prices to a target, cloning into another budget, and code lookups. Each test
 * builds a small tree under an "R##" root through TPresupuestoDePrueba, calls one method of the
 * budget and checks the result through Esquema strings, totals and prices. In Esquema strings a
 * node is its code followed by its children in parentheses, and a node without a concept appears
 * as an empty entry.
 */
#include "budget/Concepto.h"
#include "platform/RecordingMessageService.h"
#include "tests/budget/PresupuestoDePrueba.h"
#include "tests/budget/RelojFijo.h"

#include <QDir>

namespace {

// Resolves a name under the folder given by the MENSURIX_FIXTURES environment variable, so tests
// that read files need that variable set.
QString Fixture(const char* nombre) {
    return QDir(qEnvironmentVariable("MENSURIX_FIXTURES")).filePath(QLatin1String(nombre));
}

class EdicionesPresupuesto : public PruebaPresupuesto {
protected:
    static QString Esquema(const TNodo* nodo) { return TPresupuestoDePrueba::Esquema(nodo); }
    // A chapter under the root with a long text.
    TNodo* Capitulo(const char* codigo, const char* texto) {
        TNodo* capitulo = p.Nodo(QString::fromUtf8(codigo), 0, raiz);
        capitulo->Concepto->Texto = QString::fromUtf8(texto);
        return capitulo;
    }

    // Tests read messagesShown to check what the code under test showed to the user.
    platform::RecordingMessageService mensajes;
    TPresupuestoDePrueba p;
    // Members are initialised in declaration order, so p must come before m and raiz, which both
    // use it.
    TMedicion& m = p.Medicion;
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
};

// The lines give E01 a measurement of 3, overriding its quantity of 4. Once every line is cleared,
// including the chapter's, E01 falls back to 4, so the root's price is 4 × 2 = 8.
TEST_F(EdicionesPresupuesto, BorraTodasLasMedicionesDevuelveLaCantidadPropia) {
    TNodo* c = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* e = p.Nodo(QStringLiteral("E01"), 2, c, 4);
    TPresupuestoDePrueba::Linea(e, 3);
    TPresupuestoDePrueba::Linea(c, 5);
    ASSERT_EQ(e->DaMedicion(), 3);
    m.BorraTodasLasMediciones();
    EXPECT_EQ(e->UnidadesMedicion.DaTotal(), 0);
    EXPECT_EQ(c->UnidadesMedicion.DaTotal(), 0);
    EXPECT_EQ(e->DaMedicion(), 4);
    EXPECT_EQ(raiz->DaPrecio(), 8);
}

// The chapters of the file go under this root, the concepts of codes that this budget already
// has are this budget's, and the copies keep their quantities: the root's price grows by the
// file's total.
TEST_F(EdicionesPresupuesto, FusionaMedicionesInjertaLosCapitulosDeOtroFichero) {
    const QString fichero = Fixture("bc3/presupuesto-utf8-bom-lf.bc3");
    TMedicion leido;
    QStringList errores;
    ASSERT_TRUE(leido.ImportaBC3_B5D_Excel_Tovrin(fichero, errores, nullptr));
    // The total is taken from a separate read of the same file, before the merge changes anything.
    const double totalFichero = leido.Nodos.DaNodoRaiz()->DaPrecio();

    TNodo* propio = p.Nodo(QStringLiteral("01#"), 0, raiz);
    p.Nodo(QStringLiteral("P1"), 100, propio, 2);
    propio->Concepto->Resumen = QStringLiteral("Mío");
    m.FusionaMediciones(fichero, nullptr);

    // This budget's own chapter comes first, then the file's chapters in the file's order.
    QStringList capitulos{QStringLiteral("01#(P1)")};
    for (const TNodo* capitulo : leido.Nodos.DaNodoRaiz()->Hijos) {
        capitulos.append(Esquema(capitulo));
    }
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(%1)").arg(capitulos.join(QLatin1Char(','))));
    // The file's chapter 01# reuses this budget's concept, so it shares the summary "Mío".
    EXPECT_EQ(raiz->Hijos[1]->Concepto, propio->Concepto);
    // The 200 is P1's 100 × 2.
    EXPECT_DOUBLE_EQ(raiz->DaPrecio(), 200 + totalFichero);
    // R, 01 and P1, and the seven concepts below the file's root but 01, each once.
    EXPECT_EQ(m.Conceptos.DaTotal(), 10);
    const TNodo* e01 = m.Nodos.DaNodoPorPadreHijo(QStringLiteral("01.01#"), QStringLiteral("E01"));
    ASSERT_NE(e01, nullptr);
    EXPECT_EQ(e01->UnidadesMedicion.DaTotal(), 2);
    EXPECT_DOUBLE_EQ(e01->Cantidad, 7.6);
    EXPECT_NE(m.Nodos.DaPorNodo(QStringLiteral("MT01")), nullptr);

    // Merging a file that does not exist leaves the tree as it was.
    const QString antes = Esquema(raiz);
    m.FusionaMediciones(Fixture("no-existe.bc3"), nullptr);
    EXPECT_EQ(Esquema(raiz), antes);
}

// A, C and F share the text "x", so C's and F's children move into A and both are deleted, while B
// with "y" stays. Chapters with empty text merge into the first of them, D, which takes E1. The
// two nodes without a concept are kept.
TEST_F(EdicionesPresupuesto, FusionaCapitulosDuplicadosPorSuTextoLargo) {
    TNodo* a = Capitulo("A#", "x");
    p.Nodo(QStringLiteral("A1"), 0, a);
    TNodo* b = Capitulo("B#", "y");
    TNodo* c = Capitulo("C#", "x");
    p.Nodo(QStringLiteral("C1"), 0, c);
    p.Nodo(QStringLiteral("C2"), 0, c);
    TNodo* sinConcepto = m.Nodos.AnadeNodo(nullptr, false);
    raiz->EnlazaHijo(sinConcepto);
    TNodo* otroSinConcepto = m.Nodos.AnadeNodo(nullptr, false);
    raiz->EnlazaHijo(otroSinConcepto);
    Capitulo("D#", "");
    TNodo* e = Capitulo("E#", "");
    p.Nodo(QStringLiteral("E1"), 0, e);
    TNodo* f = Capitulo("F#", "x");

    m.FusionaCapitulosDuplicados();
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(A#(A1,C1,C2),B#,,,D#(E1))"));
    EXPECT_TRUE(c->Borrado);
    EXPECT_TRUE(e->Borrado);
    EXPECT_TRUE(f->Borrado);
    EXPECT_FALSE(b->Borrado);
    EXPECT_FALSE(sinConcepto->Borrado);
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// With every text empty, all three chapters share one key, so 1# takes every item in order.
TEST_F(EdicionesPresupuesto, SinTextosLargosTodosLosCapitulosVanAlPrimero) {
    for (const char* codigo : {"1#", "2#", "3#"}) {
        p.Nodo(QStringLiteral("P") + QString::fromUtf8(codigo), 0, Capitulo(codigo, ""));
    }
    m.FusionaCapitulosDuplicados();
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(1#(P1#,P2#,P3#))"));
}

// The root is at depth 0, and a root alone gives 0. With E01 and E02 at depths 3 and 2, the tie
// goes to the smaller depth. With E03 added, depth 3 holds two nodes against one, so it wins.
TEST_F(EdicionesPresupuesto, DeterminaNivelPartidasDaLaProfundidadMasPoblada) {
    EXPECT_EQ(m.DeterminaNivelPartidas(), 0);
    TNodo* c = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* s = p.Nodo(QStringLiteral("01.01#"), 0, c);
    p.Nodo(QStringLiteral("E01"), 0, s);
    EXPECT_EQ(m.DeterminaNivelPartidas(), 3);
    p.Nodo(QStringLiteral("E02"), 0, c);
    EXPECT_EQ(m.DeterminaNivelPartidas(), 2); // one at 2, one at 3: the smaller
    p.Nodo(QStringLiteral("E03"), 0, s);
    EXPECT_EQ(m.DeterminaNivelPartidas(), 3);
}

// Codes compare as text, so "10#" comes before "2#" and uppercase "B#" before "a#". The node
// without a concept ends between the two 2# chapters, with the later 2# after it.
TEST_F(EdicionesPresupuesto, OrdenaLosHijosDeLaRaizPorCodigo) {
    for (const char* codigo : {"10#", "2#", "B#"}) {
        p.Nodo(QString::fromUtf8(codigo), 0, raiz);
    }
    TNodo* sinConcepto = m.Nodos.AnadeNodo(nullptr, false);
    raiz->EnlazaHijo(sinConcepto);
    for (const char* codigo : {"1#", "a#", "2#"}) {
        p.Nodo(QString::fromUtf8(codigo), 0, raiz);
    }
    TNodo* segundoDos = raiz->Hijos.last();
    m.Ordena();
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(1#,10#,2#,,2#,B#,a#)"));
    EXPECT_EQ(raiz->Hijos[3], sinConcepto);
    EXPECT_EQ(raiz->Hijos[4], segundoDos);
}

// Chapters of equal codes are not kept in their order: each place takes the smallest code after
// it by exchanges, so the second B# ends first.
TEST_F(EdicionesPresupuesto, OrdenaIntercambiaLosCapitulosDeCodigosIguales) {
    TNodo* primerB = p.Nodo(QStringLiteral("B#"), 0, raiz);
    TNodo* segundoB = p.Nodo(QStringLiteral("B#"), 0, raiz);
    TNodo* a = p.Nodo(QStringLiteral("A#"), 0, raiz);
    TNodo* q = p.Nodo(QStringLiteral("Q"), 0, raiz);
    m.Ordena();
    EXPECT_EQ(raiz->Hijos, (QList<TNodo*>{a, segundoB, primerB, q}));
}

// E01 stands in two chapters; the root's quantity is 0, as in every budget that a file gives.
TEST_F(EdicionesPresupuesto, AjustaImporteLlevaElTotalAlObjetivo) {
    TNodo* c1 = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* c2 = p.Nodo(QStringLiteral("02#"), 0, raiz);
    p.Nodo(QStringLiteral("E01"), 10, c1, 2);
    p.Nodo(QStringLiteral("E02"), 20, c1, 3);
    p.Nodo(QStringLiteral("E01"), 10, c2, 1);
    TNodo* borrado = p.Nodo(QStringLiteral("E09"), 5, c2, 1);
    m.Nodos.BorraNodo(borrado);
    // Chapter 01 is 10 × 2 + 20 × 3 = 80 and chapter 02 is 10 × 1 = 10. The deleted E09 adds
    // nothing.
    ASSERT_EQ(raiz->DaPrecio(), 90);

    // The factor returned is 135 / 90 = 1.5. E01's price goes from 10 to 15, while the deleted E09
    // keeps 5.
    EXPECT_DOUBLE_EQ(m.AjustaImporte(135), 1.5);
    EXPECT_DOUBLE_EQ(raiz->DaPrecio(), 135);
    EXPECT_DOUBLE_EQ(m.Conceptos.DaPorTextoConcepto(QStringLiteral("E01"))->Precio, 15);
    EXPECT_DOUBLE_EQ(m.Conceptos.DaPorTextoConcepto(QStringLiteral("E09"))->Precio, 5);
}

// With a total of 0, or with no root, the factor is 1 and no price changes.
TEST_F(EdicionesPresupuesto, AjustaImporteSinRaizOSinTotalNoCambiaNada) {
    p.Nodo(QStringLiteral("E01"), 10, p.Nodo(QStringLiteral("01#"), 0, raiz));
    EXPECT_EQ(m.AjustaImporte(500), 1); // no quantity: the total is 0
    EXPECT_EQ(m.Conceptos.DaPorTextoConcepto(QStringLiteral("E01"))->Precio, 10);

    TPresupuestoDePrueba sinRaiz;
    sinRaiz.Nodo(QStringLiteral("E01"), 10, nullptr, 3);
    EXPECT_EQ(sinRaiz.Medicion.AjustaImporte(500), 1);
    EXPECT_EQ(sinRaiz.Medicion.Conceptos.DaPorPosicion(0)->Precio, 10);
}

// The copy replaces the other budget's contents: its three nodes and three concepts are just this
// tree. It also resets CI to 0 and Propiedad to "La Propiedad", and takes its date from the fixed
// clock. The copy's price is 10 × 2 = 20.
TEST_F(EdicionesPresupuesto, ClonaDejaEnElOtroSoloEsteArbol) {
    p.Nodo(QStringLiteral("E01"), 10, p.Nodo(QStringLiteral("01#"), 0, raiz), 2);
    const RelojFijo reloj(QDateTime(QDate(2024, 2, 9), QTime(12, 0)));
    TPresupuestoDePrueba otro;
    QStringList errores;
    ASSERT_TRUE(otro.Medicion.ImportaBC3_B5D_Excel_Tovrin(Fixture("bc3/presupuesto-utf8-bom-lf.bc3"), errores,
                                                          nullptr));
    otro.Medicion.Propiedad = QStringLiteral("Otra");
    ASSERT_NE(otro.Medicion.CI, 0);

    TNodo* copia = m.Clona(otro.Medicion);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(Esquema(copia), QStringLiteral("R##(01#(E01))"));
    EXPECT_EQ(copia->Padre, nullptr);
    EXPECT_EQ(otro.Medicion.Nodos.DaTotal(), 3);
    EXPECT_EQ(otro.Medicion.Conceptos.DaTotal(), 3);
    EXPECT_EQ(otro.Medicion.Nodos.DaNodoRaiz(), copia);
    EXPECT_EQ(copia->DaPrecio(), 20);
    EXPECT_EQ(otro.Medicion.CI, 0);
    EXPECT_EQ(otro.Medicion.Propiedad, QStringLiteral("La Propiedad"));
    EXPECT_EQ(otro.Medicion.Fecha, QStringLiteral("09/02/2024"));
}

// Cloning into itself gives null and leaves the tree alone. A source without a root also gives
// null, yet the target is left with no nodes.
TEST_F(EdicionesPresupuesto, ClonaEnSiMismoSeRehusa) {
    p.Nodo(QStringLiteral("E01"), 10, p.Nodo(QStringLiteral("01#"), 0, raiz), 2);
    EXPECT_EQ(m.Clona(m), nullptr);
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(01#(E01))"));
    EXPECT_EQ(m.Nodos.DaTotal(), 3);

    TPresupuestoDePrueba sinRaiz;
    sinRaiz.Nodo(QStringLiteral("E01"));
    TPresupuestoDePrueba otro;
    otro.Nodo(QStringLiteral("X##"));
    EXPECT_EQ(sinRaiz.Medicion.Clona(otro.Medicion), nullptr);
    EXPECT_EQ(otro.Medicion.Nodos.DaTotal(), 0);
}

// ExisteCodigo is case-sensitive and skips only the given concept, so a second E02 is still found.
// A chapter is found by its code without "#". LocalizaNodoPosicionCodigo follows dot-separated
// 1-based child positions from the root (empty means the root itself) and matches codes the same
// way.
TEST_F(EdicionesPresupuesto, ExisteCodigoYLocalizaNodoPosicionCodigo) {
    TNodo* c = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* e01 = p.Nodo(QStringLiteral("E01"), 0, c);
    TNodo* e02 = p.Nodo(QStringLiteral("E02"), 0, c);
    // Adds a second concept with E02's code.
    TConcepto* duplicado = m.AnadeConcepto(e02->Concepto);
    const struct {
        const char* clave;
        const TConcepto* omitido;
        bool existe;
    } casos[] = {
        {"E01", nullptr, true},   {"E01", e01->Concepto, false}, {"E02", e02->Concepto, true},
        {"E02", duplicado, true}, {"01", nullptr, true},         {"01#", nullptr, false},
        {"e01", nullptr, false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(m.ExisteCodigo(QString::fromUtf8(caso.clave), caso.omitido), caso.existe) << caso.clave;
    }

    EXPECT_EQ(m.LocalizaNodoPosicionCodigo(QStringLiteral("1.2"), QStringLiteral("E02")), e02);
    EXPECT_EQ(m.LocalizaNodoPosicionCodigo(QStringLiteral("1.1"), QStringLiteral("E01")), e01);
    EXPECT_EQ(m.LocalizaNodoPosicionCodigo(QString(), QStringLiteral("R")), raiz);
    EXPECT_EQ(m.LocalizaNodoPosicionCodigo(QStringLiteral("1.1"), QStringLiteral("E02")), nullptr);
    EXPECT_EQ(m.LocalizaNodoPosicionCodigo(QStringLiteral("1.2"), QStringLiteral("E02#")), nullptr);
}

} // namespace
