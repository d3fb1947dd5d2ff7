/*
 * Exercises TMedicion on budgets built node by node through TPresupuestoDePrueba, whose Nodo adds
 * a node with a code and, when given, a parent. The tests cover the defaults of a new budget under
 * a fixed clock and what Nulo clears and keeps. They show how PonHuerfanosRaiz hangs parentless
 * nodes under the root, and how DefineTiposConcepto and the marking calls set kinds and use
 * counts. Finally, CompletaImportacion must give on a budget gone through in pieces the same
 * result as on a small one.
 */
#include "budget/Concepto.h"
#include "budget/Piezas.h"
#include "tests/budget/PresupuestoDePrueba.h"
#include "tests/budget/RelojFijo.h"

#include <QDate>
#include <vector>

namespace {

class Medicion : public PruebaPresupuesto {
protected:
    TPresupuestoDePrueba p;
    // m refers to p's budget; it is declared after p so that p is built before the reference binds
    // to it.
    TMedicion& m = p.Medicion;
};

TEST_F(Medicion, ANewBudgetIsEmptyWithTheDefaultTexts) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the texts stay Spanish
    const struct {
        QDate hoy;
        const char* fecha;
        const char* lugarFecha;
    } casos[] = {
        {QDate(2024, 2, 9), "09/02/2024", "En Madrid a 9 de febrero de 2024"},
        {QDate(2023, 12, 31), "31/12/2023", "En Madrid a 31 de diciembre de 2023"},
    };
    for (const auto& caso : casos) {
        // RelojFijo fixes the current time while it lives; 23:59 on the last day of a year checks
        // that the date taken is still that day and year.
        const RelojFijo reloj(QDateTime(caso.hoy, QTime(23, 59)));
        TMedicion otra;
        EXPECT_EQ(otra.Fecha, QString::fromUtf8(caso.fecha));
        EXPECT_EQ(otra.LugarFecha, QString::fromUtf8(caso.lugarFecha));
    }
    // Once the fixed clocks are gone, a new budget takes the real date.
    TMedicion nueva;
    EXPECT_EQ(nueva.Fecha, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(nueva.Propiedad, QStringLiteral("La Propiedad"));
    EXPECT_EQ(nueva.DireccionTecnica, QStringLiteral("La dirección técnica"));
    EXPECT_EQ(nueva.Constructora, QStringLiteral("La constructora"));
    for (const QString* firma : {&nueva.Firma1, &nueva.Firma2, &nueva.Firma3}) {
        EXPECT_EQ(*firma, QStringLiteral("Fdo.:"));
    }
    EXPECT_EQ(nueva.Conceptos.DaTotal(), 0);
    EXPECT_EQ(nueva.Nodos.DaTotal(), 0);
    // The node list points back to the budget that owns it.
    EXPECT_EQ(nueva.Nodos.DaMedicionPadre(), &nueva);
}

TEST_F(Medicion, NuloEmptiesEverythingButTheFields) {
    p.Nodo(QStringLiteral("R##"), 3);
    m.CI = 5;
    m.IVA = 21;
    m.Propiedad = QStringLiteral("X");
    m.Grupos.append(QStringLiteral("G"));
    // Splitting a|b at the bar gives two items; GetTotal still gives 2 after Nulo, so this list is
    // among what Nulo keeps.
    m.Asigna(u"a|b", QLatin1Char('|'));
    m.Nulo();
    EXPECT_EQ(m.Conceptos.DaTotal(), 0);
    EXPECT_EQ(m.Nodos.DaTotal(), 0);
    EXPECT_EQ(m.Nodos.Contador, 0);
    EXPECT_EQ(m.CI, 0);
    EXPECT_EQ(m.IVA, 0);
    // Propiedad goes back to its default rather than keeping the X set above.
    EXPECT_EQ(m.Propiedad, QStringLiteral("La Propiedad"));
    EXPECT_TRUE(m.Grupos.isEmpty());
    EXPECT_EQ(m.GetTotal(), 2);
    // After Nulo, concepts can be added again; one added from nullptr has an empty code.
    EXPECT_EQ(m.AnadeConcepto(nullptr)->Codigo, QString());
}

// Parentless nodes go under the root in list order, both the one listed before it and the repeated
// A#, while a node that already has a parent keeps it.
TEST_F(Medicion, OrphansGoUnderTheRootWhereverTheyStand) {
    TNodo* primero = p.Nodo(QStringLiteral("A#"));
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* colgado = p.Nodo(QStringLiteral("E01"), 0, primero);
    TNodo* otraVez = p.Nodo(QStringLiteral("A#"));
    m.PonHuerfanosRaiz();
    EXPECT_EQ(raiz->Padre, nullptr);
    EXPECT_EQ(raiz->Hijos, (QList<TNodo*>{primero, otraVez}));
    EXPECT_EQ(colgado->Padre, primero);
}

TEST_F(Medicion, WithoutARootOrphansStayParentless) {
    TNodo* a = p.Nodo(QStringLiteral("A#"));
    TNodo* b = p.Nodo(QStringLiteral("B"));
    m.PonHuerfanosRaiz();
    EXPECT_EQ(a->Padre, nullptr);
    EXPECT_EQ(b->Padre, nullptr);
}

// encima is the root's own parent, so hanging it under the root would close a loop; it stays
// parentless and only H# is hung. Getting a price afterwards shows the tree can still be walked.
TEST_F(Medicion, AnOrphanAboveTheRootIsNotHungUnderIt) {
    TNodo* encima = p.Nodo(QStringLiteral("TOP#"));
    TNodo* raiz = p.Nodo(QStringLiteral("R##"), 0, encima);
    TNodo* huerfano = p.Nodo(QStringLiteral("H#"));
    m.PonHuerfanosRaiz();
    EXPECT_EQ(encima->Padre, nullptr);
    EXPECT_EQ(raiz->Hijos, QList<TNodo*>{huerfano});
    EXPECT_GE(raiz->DaPrecio(), 0);
}

TEST_F(Medicion, KindsAndUseCountsComeFromTheTree) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, capitulo);
    TNodo* material = p.Nodo(QStringLiteral("MAT"), 0, partida);
    p.Nodo(QStringLiteral("MAT"), 0, capitulo); // the last place decides: child of a chapter
    TNodo* suelto = p.Nodo(QStringLiteral("MAT"));
    m.Nodos.AnadeNodo(nullptr, false); // no concept: counted nowhere
    // Kinds are 1 for the root and for a parentless place, 2 for a chapter and 3 for what hangs
    // under a chapter. MAT stands under E01, under 01# and parentless, and its last place read
    // decides.
    m.DefineTiposConcepto();
    EXPECT_EQ(raiz->Concepto->TipoConcepto, 1);
    EXPECT_EQ(capitulo->Concepto->TipoConcepto, 2);
    EXPECT_EQ(partida->Concepto->TipoConcepto, 3);
    EXPECT_EQ(material->Concepto->TipoConcepto, 1); // the parentless place is last
    EXPECT_EQ(material->Concepto->Usos, 3);
    EXPECT_EQ(raiz->Concepto->Usos, 1);
    // Use counts are added to, not reset, so a second call doubles them: MAT goes from 3 to 6 and
    // 01# from 1 to 2.
    m.DefineTiposConcepto();
    EXPECT_EQ(material->Concepto->Usos, 6);
    EXPECT_EQ(capitulo->Concepto->Usos, 2);

    // Counting starts again from zero and counts only marked nodes, so with none marked every
    // count drops to 0.
    m.MarcaConceptosHuerfanos();
    EXPECT_EQ(material->Concepto->Usos, 0);
    EXPECT_EQ(raiz->Concepto->Usos, 0);
    suelto->Marca = 1;
    material->Marca = 1;
    partida->Marca = 1;
    partida->Borrado = true;
    // Both MAT nodes are marked, giving 2; E01 is marked but deleted, so its concept stays at 0.
    m.MarcaConceptosHuerfanos();
    EXPECT_EQ(material->Concepto->Usos, 2);
    EXPECT_EQ(partida->Concepto->Usos, 0);
}

TEST_F(Medicion, MarkingTagsEveryNodeThatIsNotDeleted) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* borrado = p.Nodo(QStringLiteral("E01"), 0, raiz);
    borrado->Borrado = true;
    TNodo* sinConcepto = m.Nodos.AnadeNodo(nullptr, false);
    // Marca becomes 1 on each node not deleted, the one without a concept included, while the
    // deleted node stays at 0.
    m.MarcaNodos();
    EXPECT_EQ(raiz->Marca, 1);
    EXPECT_EQ(sinConcepto->Marca, 1);
    EXPECT_EQ(borrado->Marca, 0);
    m.MarcaConceptosHuerfanos();
    EXPECT_EQ(raiz->Concepto->Usos, 1);
    EXPECT_EQ(borrado->Concepto->Usos, 0);
}

TEST_F(Medicion, KindOfAWorkUnitUnderAnItem) {
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"));
    TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, capitulo);
    TNodo* item = p.Nodo(QStringLiteral("MO"), 0, partida);
    // MO's only place is under a work unit that sits under a chapter, which gives kind 4.
    m.DefineTiposConcepto();
    EXPECT_EQ(item->Concepto->TipoConcepto, 4);
}

// A large budget is gone through in pieces on several threads: kinds, counts and orphans must come
// out as from one pass in list order, in whichever pieces the nodes fall.
TEST_F(Medicion, ALargeBudgetIsCompletedAsASmallOne) {
    // Each filler adds one concept and PiezasDesde / 2 nodes of it, so with two fillers the list
    // holds at least PiezasDesde nodes. One filler stands before the root and one after the work
    // unit.
    const auto relleno = [this](const char* codigo) {
        TConcepto* concepto = m.AnadeConcepto(nullptr);
        concepto->SetCodigo(QString::fromUtf8(codigo));
        std::vector<TNodo*> nodos;
        for (qsizetype i = 0; i < PiezasDesde / 2; ++i) {
            nodos.push_back(m.Nodos.AnadeNodo(nullptr, false));
            nodos.back()->Concepto = concepto;
        }
        return std::pair(concepto, nodos);
    };
    TNodo* primero = p.Nodo(QStringLiteral("A#"));
    TNodo* material = p.Nodo(QStringLiteral("MAT"));
    auto [antes, deAntes] = relleno("F1");
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, capitulo);
    auto [despues, deDespues] = relleno("F2");
    p.Nodo(QStringLiteral("MAT"), 0, capitulo);
    TNodo* otraRaiz = p.Nodo(QStringLiteral("S##"));
    TNodo* ultimo = p.Nodo(QStringLiteral("MAT")); // the last place decides: parentless
    // MAT's first node, created parentless before the root, is linked under E01 here, so it is no
    // orphan when the import completes.
    partida->EnlazaHijo(material);
    // All filler nodes go under the chapter, so both filler concepts must come out as kind 3 with
    // PiezasDesde / 2 uses each.
    for (TNodo* nodo : deAntes) {
        capitulo->EnlazaHijo(nodo);
    }
    for (TNodo* nodo : deDespues) {
        capitulo->EnlazaHijo(nodo);
    }
    m.CompletaImportacion();
    EXPECT_EQ(raiz->Concepto->TipoConcepto, 1);
    EXPECT_EQ(capitulo->Concepto->TipoConcepto, 2);
    EXPECT_EQ(partida->Concepto->TipoConcepto, 3);
    EXPECT_EQ(material->Concepto->TipoConcepto, 1);
    EXPECT_EQ(material->Concepto->Usos, 3);
    for (const TConcepto* concepto : {antes, despues}) {
        EXPECT_EQ(concepto->TipoConcepto, 3);
        EXPECT_EQ(concepto->Usos, PiezasDesde / 2);
    }
    EXPECT_EQ(capitulo->TipoNodo, 1);
    EXPECT_EQ(partida->TipoNodo, 0);
    // The first root of the list takes the orphans in list order.
    EXPECT_EQ(raiz->Hijos, (QList<TNodo*>{capitulo, primero, otraRaiz, ultimo}));
}

// A root plus one orphan is the smallest budget where the order of the two steps shows in the
// result.
TEST_F(Medicion, CompletingAnImportSetsKindsBeforeHangingOrphans) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* huerfano = p.Nodo(QStringLiteral("E01"));
    m.CompletaImportacion();
    EXPECT_EQ(huerfano->Padre, raiz);
    EXPECT_EQ(huerfano->Concepto->TipoConcepto, 1); // kinds saw it parentless
    EXPECT_EQ(huerfano->TipoNodo, 0);               // and its chapter test was never asked
    EXPECT_TRUE(huerfano->DaEsPartida());
}

} // namespace
