/*
 * Tests the budget's node list and the tree built over it. Each test builds nodes in the fixture's
 * TPresupuestoDePrueba, either with p.Nodo, which can hang a node under a parent, or with Suelto,
 * which makes a parentless node with its own concept. The tests then check how codes classify
 * nodes, the rules for linking children, lookups by key, id and position, numbering and the
 * export. The list belongs to the fixture, and tests that loop over cases empty it with Nulo
 * before each case.
 */
#include "budget/Concepto.h"
#include "budget/Textos.h"
#include "budget/TodosLosNodos.h"
#include "tests/budget/PresupuestoDePrueba.h"

#include <QTemporaryDir>

namespace {

// Each test gets a fresh TPresupuestoDePrueba, and nodos() reaches the node list inside its
// Medicion.
class Nodos : public PruebaPresupuesto {
protected:
    TTodosLosNodos& nodos() { return p.Medicion.Nodos; }
    // A parentless node of its own concept, appended or inserted in key order.
    TNodo* Suelto(const QString& codigo, bool ordenado = false) {
        // Each call adds a new concept and gives it the code, so two Suelto calls with the same
        // code give two nodes with separate concepts.
        TConcepto* concepto = p.Medicion.AnadeConcepto(nullptr);
        concepto->SetCodigo(codigo);
        // The list builds its node from the model, as the copy test shows, so the stack-local
        // modelo may go out of scope once AnadeNodo returns.
        TNodo modelo;
        modelo.Concepto = concepto;
        return nodos().AnadeNodo(&modelo, ordenado);
    }
    // Keys in list position order, used to compare the order after sorted insertion and OrdenaComo
    // with a space-joined string.
    QStringList Claves() {
        QStringList claves;
        for (int i = 0; i < nodos().DaTotal(); ++i) {
            claves.append(nodos().DaPorPosicion(i)->DaClave());
        }
        return claves;
    }
    TPresupuestoDePrueba p;
};

TEST_F(Nodos, TreeTestsFollowTheSignsOfTheCodes) {
    TNodo* raiz = p.Nodo(QStringLiteral("OBRA##"));
    TNodo* capitulo = p.Nodo(QStringLiteral("01#"), 0, raiz);
    TNodo* subcapitulo = p.Nodo(QStringLiteral("01.01#"), 0, capitulo);
    TNodo* partida = p.Nodo(QStringLiteral("E01"), 0, subcapitulo);
    TNodo* unitario = p.Nodo(QStringLiteral("MO01"), 0, partida);
    TNodo* unitarioUnitario = p.Nodo(QStringLiteral("H01"), 0, unitario);
    const struct {
        TNodo* nodo;
        bool raiz, capitulo, partida, unitario, unitarioUnitario;
        const char* tipo;
    } casos[] = {
        {raiz, true, false, false, false, false, "Raíz"},
        {capitulo, false, true, false, false, false, "Capítulo"},
        {subcapitulo, false, true, false, false, false, "Capítulo"},
        {partida, false, false, true, false, false, "Partida"},
        {unitario, false, false, false, true, false, "Unitario"},
        {unitarioUnitario, false, false, false, false, true, "??"},
    };
    for (const auto& caso : casos) {
        const QString codigo = caso.nodo->DaCodigo();
        EXPECT_EQ(caso.nodo->DaEsRaiz(), caso.raiz) << codigo.toStdString();
        EXPECT_EQ(caso.nodo->DaEsCapitulo(), caso.capitulo) << codigo.toStdString();
        EXPECT_EQ(caso.nodo->DaEsPartida(), caso.partida) << codigo.toStdString();
        EXPECT_EQ(caso.nodo->EsUnitario(), caso.unitario) << codigo.toStdString();
        EXPECT_EQ(caso.nodo->EsUnitarioUnitario(), caso.unitarioUnitario) << codigo.toStdString();
        EXPECT_EQ(caso.nodo->DaTipoNodo(), QString::fromUtf8(caso.tipo)) << codigo.toStdString();
    }
    // After the queries above, TipoNodo reads 1 for a chapter and 0 for a work unit.
    EXPECT_EQ(capitulo->TipoNodo, 1);
    EXPECT_EQ(partida->TipoNodo, 0);
}

// E01 directly under "R##" first reads as a work unit. Asking DaEsCapitulo turns it into a
// chapter, and from then on DaEsPartida is false, so the order of the three expectations matters.
TEST_F(Nodos, AWorkUnitDirectlyUnderTheRootBecomesAChapterOnceAsked) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* nodo = p.Nodo(QStringLiteral("E01"), 0, raiz);
    EXPECT_TRUE(nodo->DaEsPartida());
    EXPECT_TRUE(nodo->DaEsCapitulo());
    EXPECT_FALSE(nodo->DaEsPartida());
}

// A node is a percentage only when its concept's unit or its type is "%". A "%" in the code, or
// "%m" as the unit, is not enough.
TEST_F(Nodos, PercentageByUnitOrType) {
    TNodo* porUnidad = p.Nodo(QStringLiteral("%CI"));
    porUnidad->Concepto->Unidad = QStringLiteral("%");
    TNodo* porTipo = p.Nodo(QStringLiteral("%GG"));
    porTipo->Concepto->Tipo = QStringLiteral("%");
    TNodo* ninguno = p.Nodo(QStringLiteral("M%"));
    ninguno->Concepto->Unidad = QStringLiteral("%m");
    EXPECT_TRUE(porUnidad->DaEsPorcentaje());
    EXPECT_TRUE(porTipo->DaEsPorcentaje());
    EXPECT_FALSE(ninguno->DaEsPorcentaje());
}

TEST_F(Nodos, ANodeWithoutAConceptReadsAsEmpty) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    // AnadeNodo with no model gives a node with no concept, which is then linked under the root by
    // hand.
    TNodo* vacio = nodos().AnadeNodo(nullptr, false);
    ASSERT_TRUE(raiz->EnlazaHijo(vacio));
    TNodo* hijo = p.Nodo(QStringLiteral("E01"), 7, vacio, 2);
    EXPECT_TRUE(vacio->DaCodigo().isEmpty());
    EXPECT_TRUE(vacio->DaClave().isEmpty());
    EXPECT_TRUE(vacio->DaResumen().isEmpty());
    EXPECT_TRUE(vacio->DaTexto().isEmpty());
    EXPECT_TRUE(vacio->DaUnidad().isEmpty());
    EXPECT_EQ(vacio->DaPunteroConcepto(), 0);
    EXPECT_EQ(vacio->DaPrecioConcepto(), 0);
    EXPECT_FALSE(vacio->DaEsRaiz());
    EXPECT_FALSE(vacio->DaEsPorcentaje());
    EXPECT_FALSE(vacio->DaEsPartida());
    EXPECT_TRUE(vacio->DaEsCapitulo()); // under the root
    EXPECT_FALSE(hijo->DaEsPartida());  // its parent has no code with "#"
    // A chapter rolls up its children; the child is no work unit, so it has no quantity.
    EXPECT_EQ(vacio->DaPrecio(), 0);
    EXPECT_EQ(raiz->DaPrecio(), 0);
    // After sorting, the node with an empty key comes first, and a concept id of 0 still finds no
    // node, even though vacio reports 0 as its concept id.
    nodos().Ordena();
    EXPECT_EQ(nodos().DaPorPosicion(0), vacio);
    EXPECT_EQ(nodos().DaPorPunteroConcepto(0), nullptr);
}

// AnadeHijo takes c away from a and sets its Padre. QuitaHijo only drops c from b's Hijos, leaving
// Padre pointing at b, and returns false once c is no longer there.
TEST_F(Nodos, AnadeHijoMovesTheChildAndKeepsBothSidesInStep) {
    TNodo* a = p.Nodo(QStringLiteral("A#"));
    TNodo* b = p.Nodo(QStringLiteral("B#"));
    TNodo* c = p.Nodo(QStringLiteral("C"), 0, a);
    EXPECT_EQ(b->AnadeHijo(c), c);
    EXPECT_EQ(c->Padre, b);
    EXPECT_FALSE(a->EsHijo(c));
    EXPECT_TRUE(b->EsHijo(c));
    EXPECT_TRUE(b->QuitaHijo(c));
    EXPECT_EQ(c->Padre, b); // one side only
    EXPECT_FALSE(b->QuitaHijo(c));
}

// Every attachment that would close a loop is refused and leaves the child where it was.
TEST_F(Nodos, AttachmentsThatWouldCloseALoopAreRefused) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* a = p.Nodo(QStringLiteral("A#"), 0, raiz);
    TNodo* b = p.Nodo(QStringLiteral("B"), 0, a);
    // Each case names the refused link and the parent the child must still have afterwards. The
    // root has none.
    const struct {
        const char* caso;
        TNodo* padre;
        TNodo* hijo;
        TNodo* padreAnterior;
    } casos[] = {
        {"itself", a, a, raiz},
        {"its parent under it", b, a, raiz},
        {"the root under a grandchild", b, raiz, nullptr},
        {"the root under itself", raiz, raiz, nullptr},
    };
    for (const auto& caso : casos) {
        // A refused AnadeHijo returns nullptr instead of the child.
        EXPECT_EQ(caso.padre->AnadeHijo(caso.hijo), nullptr) << caso.caso;
        EXPECT_EQ(caso.hijo->Padre, caso.padreAnterior) << caso.caso;
        EXPECT_FALSE(caso.padre->EsHijo(caso.hijo)) << caso.caso;
    }
    // After all the refusals the tree is exactly as built: raiz holds a, and a holds b.
    EXPECT_EQ(raiz->Hijos, QList<TNodo*>{a});
    EXPECT_EQ(a->Hijos, QList<TNodo*>{b});
    EXPECT_TRUE(b->Hijos.isEmpty());
    // EnlazaHijo also refuses a null child.
    EXPECT_FALSE(a->EnlazaHijo(nullptr));
}

// A chain of ProfundidadMaxima + 1 nodes puts the last one at level ProfundidadMaxima, counting
// the first as level 0. Linking anything under it fails and leaves otro parentless.
TEST_F(Nodos, AChainDeeperThanTheBoundTakesNoFurtherChild) {
    TNodo* padre = p.Nodo(QStringLiteral("N0"));
    for (int i = 1; i <= TNodo::ProfundidadMaxima; ++i) {
        padre = p.Nodo(QStringLiteral("N%1").arg(i), 0, padre);
    }
    EXPECT_EQ(padre->DaNivel(), TNodo::ProfundidadMaxima);
    TNodo* otro = p.Nodo(QStringLiteral("X"));
    EXPECT_FALSE(padre->EnlazaHijo(otro));
    EXPECT_EQ(otro->Padre, nullptr);
}

TEST_F(Nodos, DaNodoPorPadreHijoHangsAParentlessChildUnderTheFirstParentNode) {
    // Runs once on the list as added and once after Ordena, so the lookup must give the same nodes
    // in either order.
    for (const bool ordenar : {false, true}) {
        nodos().Nulo();
        Suelto(QStringLiteral("Z"));
        TNodo* padre = Suelto(QStringLiteral("01#"));
        TNodo* otroPadre = Suelto(QStringLiteral("02#"));
        // One E01 already hangs under 02#, and a second parentless E01 follows it. The lookup
        // below must choose by parent, not just by code.
        TNodo* hijoDeOtro = Suelto(QStringLiteral("E01"));
        ASSERT_TRUE(otroPadre->EnlazaHijo(hijoDeOtro));
        TNodo* hijo = Suelto(QStringLiteral("E01"));
        Suelto(QStringLiteral("A"));
        if (ordenar) {
            nodos().Ordena();
        }
        // The "#" signs are ignored on both sides: "01" finds 01#, and "E01#" finds E01. The
        // parentless E01 is hung under 01# and returned.
        EXPECT_EQ(nodos().DaNodoPorPadreHijo(QStringLiteral("01"), QStringLiteral("E01#")), hijo);
        EXPECT_EQ(hijo->Padre, padre);
        EXPECT_TRUE(padre->EsHijo(hijo));
        // A second lookup returns the same child without adding it again, so 01# keeps one child.
        EXPECT_EQ(nodos().DaNodoPorPadreHijo(QStringLiteral("01#"), QStringLiteral("E01")), hijo);
        EXPECT_EQ(nodos().DaNodoPorPadreHijo(QStringLiteral("02#"), QStringLiteral("E01")), hijoDeOtro);
        EXPECT_EQ(padre->Hijos.size(), 1);
        // An unknown parent code or an unknown child code gives nullptr.
        EXPECT_EQ(nodos().DaNodoPorPadreHijo(QStringLiteral("03"), QStringLiteral("E01")), nullptr);
        EXPECT_EQ(nodos().DaNodoPorPadreHijo(QStringLiteral("01"), QStringLiteral("E02")), nullptr);
    }
}

TEST_F(Nodos, DaNodoPorPadreHijoRefusesToHangAnAncestorUnderItsDescendant) {
    TNodo* a = Suelto(QStringLiteral("A"));
    TNodo* b = Suelto(QStringLiteral("B"));
    ASSERT_TRUE(a->EnlazaHijo(b));
    // The only A is B's parent, so hanging it under B would close a loop. The call returns nullptr
    // and leaves both nodes as they were.
    EXPECT_EQ(nodos().DaNodoPorPadreHijo(QStringLiteral("B"), QStringLiteral("A")), nullptr);
    EXPECT_EQ(a->Padre, nullptr);
    EXPECT_TRUE(b->Hijos.isEmpty());
    // Another parentless node of the same code may still go there.
    TNodo* otraA = Suelto(QStringLiteral("A"));
    EXPECT_EQ(nodos().DaNodoPorPadreHijo(QStringLiteral("B"), QStringLiteral("A")), otraA);
    EXPECT_EQ(otraA->Padre, b);
}

// Automatic numbers start at 1. A model's own Numero of 40 is kept, yet the next automatic number
// is 5, not 41.
TEST_F(Nodos, AnadeNodoNumbersFromOneAndNuloRestarts) {
    for (int esperado = 1; esperado <= 3; ++esperado) {
        EXPECT_EQ(nodos().AnadeNodo(nullptr, false)->Numero, esperado);
    }
    TNodo numerado;
    numerado.Numero = 40;
    EXPECT_EQ(nodos().AnadeNodo(&numerado, false)->Numero, 40);
    EXPECT_EQ(nodos().AnadeNodo(nullptr, false)->Numero, 5);
    // Each node points back to the list that holds it through ListaNodos.
    EXPECT_EQ(nodos().DaPorPosicion(0)->ListaNodos, &nodos());
    nodos().Nulo();
    EXPECT_EQ(nodos().DaTotal(), 0);
    EXPECT_EQ(nodos().AnadeNodo(nullptr, false)->Numero, 1);
}

// The nodes take their room in blocks that the list keeps until it is emptied: nodes made over
// several blocks, freed and made again, must each stay whole, with their children and lines.
TEST_F(Nodos, NodesMadeOverSeveralBlocksSurviveEmptyingAndRefilling) {
    // Two rounds of the same 2000 nodes, emptied with Nulo in between. The quantity i + vuelta
    // differs per round, so a node that came back with stale data from the first round would fail.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        TNodo* raiz = nodos().AnadeNodo(nullptr, false);
        for (int i = 1; i < 2000; ++i) {
            TNodo* nodo = nodos().AnadeNodo(nullptr, false);
            nodo->Cantidad = i + vuelta;
            raiz->EnlazaHijo(nodo);
            // Linea(nodo, i) leaves nodo with i measurement items, which is checked below.
            TPresupuestoDePrueba::Linea(nodo, i);
        }
        ASSERT_EQ(raiz->Hijos.size(), 1999);
        for (int i = 1; i < 2000; ++i) {
            const TNodo* nodo = nodos().DaPorPosicion(i);
            // The root sits at position 0 and numbering starts at 1, so the node at position i has
            // Numero i + 1.
            EXPECT_EQ(nodo->Numero, i + 1);
            EXPECT_EQ(nodo->Cantidad, i + vuelta);
            EXPECT_EQ(nodo->Padre, raiz);
            EXPECT_EQ(nodo->UnidadesMedicion.DaTotalItems(), i);
        }
        nodos().Nulo();
    }
}

TEST_F(Nodos, ACopyPointsToTheParentWithoutJoiningItsChildren) {
    TNodo* padre = p.Nodo(QStringLiteral("P#"));
    // The fourth and fifth arguments set the quantity 2.5 and the factor 3, which the copy must
    // carry over.
    TNodo* hijo = p.Nodo(QStringLiteral("H"), 0, padre, 2.5, 3);
    hijo->Ocasionales.Edita().Nota = QStringLiteral("nota");
    TPresupuestoDePrueba::Linea(hijo, 2);
    // The copy shares hijo's concept and parent and takes its quantity and factor. Its Ocasionales
    // are its own, so a later edit on hijo does not show. It gets none of hijo's measurement lines
    // and is not added to the parent's Hijos.
    TNodo* copia = nodos().AnadeNodo(hijo, false);
    EXPECT_EQ(copia->Padre, padre);
    EXPECT_EQ(copia->Concepto, hijo->Concepto);
    EXPECT_EQ(copia->Cantidad, 2.5);
    EXPECT_EQ(copia->Factor, 3);
    hijo->Ocasionales.Edita().Nota = QStringLiteral("otra");
    EXPECT_EQ(copia->Ocasionales.Da().Nota, QStringLiteral("nota"));
    EXPECT_EQ(copia->UnidadesMedicion.DaTotal(), 0);
    EXPECT_EQ(padre->Hijos, QList<TNodo*>{hijo});
}

// Each case empties the list, adds the keys in the given order, then inserts one node with
// ordenado set. Claves then shows where it landed: "A" at the start, "G" at the end, and a
// duplicate "D" among the equal keys.
TEST_F(Nodos, SortedInsertionKeepsKeyOrder) {
    const struct {
        const char* claves;
        const char* nueva;
        const char* esperado;
    } casos[] = {
        {"", "M", "M"},
        {"M", "A", "A M"},
        {"M", "Z", "M Z"},
        {"B D F", "A", "A B D F"},
        {"B D F", "G", "B D F G"},
        {"B D F", "E", "B D E F"},
        {"B D F", "C", "B C D F"},
        {"B D D F", "D", "B D D D F"},
    };
    for (const auto& caso : casos) {
        nodos().Nulo();
        for (const QString& clave :
             QString::fromUtf8(caso.claves).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Suelto(clave);
        }
        Suelto(QString::fromUtf8(caso.nueva), true);
        EXPECT_EQ(Claves().join(QLatin1Char(' ')), QString::fromUtf8(caso.esperado)) << caso.claves;
    }
}

// The list takes an order only when it names each of its positions once; otherwise it stays as it
// was.
TEST_F(Nodos, OrdenaComoTakesOnlyAnOrderOfItsOwnPositions) {
    for (const char* clave : {"A", "B", "C"}) {
        Suelto(QString::fromUtf8(clave));
    }
    const struct {
        const char* caso;
        std::vector<int> posiciones;
        bool tomado;
        const char* claves;
    } casos[] = {
        {"one position missing", {2, 0}, false, "A B C"},
        {"one position twice", {2, 0, 0}, false, "A B C"},
        {"a position outside the list", {2, 0, 3}, false, "A B C"},
        {"each position once", {2, 0, 1}, true, "C A B"},
    };
    // The refused cases run first on the same list, so each starts from "A B C". In the last case
    // new position 0 takes old position 2, which gives "C A B".
    for (const auto& caso : casos) {
        EXPECT_EQ(nodos().OrdenaComo(caso.posiciones), caso.tomado) << caso.caso;
        EXPECT_EQ(Claves().join(QLatin1Char(' ')), QString::fromUtf8(caso.claves)) << caso.caso;
    }
}

TEST_F(Nodos, DaPorNodoSearchesASortedList) {
    for (const char* codigo : {"E02", "01#", "R##", "E01", "02#"}) {
        Suelto(QString::fromUtf8(codigo));
    }
    // DaPorNodo searches a sorted list, so Ordena must come first.
    nodos().Ordena();
    // The keys drop the "#" signs, so "01" finds 01# and "E01#" finds E01. The found node's key
    // must match the free function DaClave of the searched code.
    for (const char* codigo : {"E02", "01", "R##", "E01#", "02#"}) {
        const TNodo* nodo = nodos().DaPorNodo(QString::fromUtf8(codigo));
        ASSERT_NE(nodo, nullptr) << codigo;
        EXPECT_EQ(nodo->DaClave(), DaClave(QString::fromUtf8(codigo)));
    }
    EXPECT_EQ(nodos().DaPorNodo(QStringLiteral("E03")), nullptr);
    // DaNodoRaiz finds the node whose code is "R##".
    EXPECT_EQ(nodos().DaNodoRaiz()->DaCodigo(), QStringLiteral("R##"));
}

TEST_F(Nodos, LookUpByIdAfterSortingById) {
    const qint64 ids[] = {7, 3, 9};
    for (const qint64 id : ids) {
        nodos().AnadeNodo(nullptr, false)->SetPuntero(id);
    }
    // This node gets no id. OrdenaPuntero must give it a nonzero one and sort by id, so that
    // DaPorPuntero finds all four.
    TNodo* sinId = nodos().AnadeNodo(nullptr, false);
    nodos().OrdenaPuntero();
    EXPECT_NE(sinId->Puntero, 0);
    for (const qint64 id : ids) {
        EXPECT_EQ(nodos().DaPorPuntero(id)->Puntero, id);
    }
    EXPECT_EQ(nodos().DaPorPuntero(sinId->Puntero), sinId);
}

TEST_F(Nodos, NumberingLevelsAndPositions) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    p.Nodo(QStringLiteral("01#"), 0, raiz);
    p.Nodo(QStringLiteral("02#"), 0, raiz);
    TNodo* tercero = p.Nodo(QStringLiteral("03#"), 0, raiz);
    p.Nodo(QStringLiteral("E01"), 0, tercero);
    TNodo* segundo = p.Nodo(QStringLiteral("E02"), 0, tercero);
    // The root has no number. The third chapter is "3", and its second child is "3.2" at level 2,
    // which is also the deepest level.
    EXPECT_EQ(raiz->DaNumeracion(), QString());
    EXPECT_EQ(tercero->DaNumeracion(), QStringLiteral("3"));
    EXPECT_EQ(segundo->DaNumeracion(), QStringLiteral("3.2"));
    EXPECT_EQ(segundo->DaNivel(), 2);
    EXPECT_EQ(nodos().DaMayorNivel(), 2);
    // DaPosicionListaArbol gives 2 for the second sibling and -1 for the root, while
    // DaPosicionHijo gives 1 for the same node. DaPosicionPorNodo gives the list position: the
    // root, then the chapters in the order they were added, so tercero is at 3.
    EXPECT_EQ(segundo->DaPosicionListaArbol(), 2);
    EXPECT_EQ(raiz->DaPosicionListaArbol(), -1);
    EXPECT_EQ(nodos().DaPosicionHijo(segundo), 1);
    EXPECT_EQ(nodos().DaPosicionHijo(raiz), -1);
    EXPECT_EQ(nodos().DaPosicionPorNodo(tercero), 3);
    EXPECT_EQ(segundo->DaMedicionPadre(), &p.Medicion);
    // A node held by no list has position -1 and no Medicion.
    TNodo ajeno;
    EXPECT_EQ(nodos().DaPosicionPorNodo(&ajeno), -1);
    EXPECT_EQ(ajeno.DaMedicionPadre(), nullptr);
}

TEST_F(Nodos, IntercambiaHijosOnlySwapsSiblings) {
    TNodo* raiz = p.Nodo(QStringLiteral("R##"));
    TNodo* a = p.Nodo(QStringLiteral("A#"), 0, raiz);
    TNodo* b = p.Nodo(QStringLiteral("B#"), 0, raiz);
    TNodo* c = p.Nodo(QStringLiteral("C"), 0, a);
    // The call refuses a and c, which have different parents, and refuses a node with itself.
    // Swapping a and b reorders raiz's Hijos and renumbers a as "2".
    EXPECT_FALSE(nodos().IntercambiaHijos(a, c));
    EXPECT_FALSE(nodos().IntercambiaHijos(raiz, raiz));
    EXPECT_TRUE(nodos().IntercambiaHijos(a, b));
    EXPECT_EQ(raiz->Hijos, (QList<TNodo*>{b, a}));
    EXPECT_EQ(a->DaNumeracion(), QStringLiteral("2"));
}

TEST_F(Nodos, ExportsTheKeyOfEveryNodeOneALine) {
    Suelto(QStringLiteral("R##"));
    nodos().AnadeNodo(nullptr, false);
    Suelto(QStringLiteral("Año#"));
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("claves.txt"));
    // Writes each node's code without its "#" signs, one per line ending in CRLF. The conceptless
    // node becomes an empty line, and "ñ" is written as the single byte 0xF1 rather than as UTF-8.
    ASSERT_TRUE(nodos().ExportaPorConceptoCodigoSin(fichero));
    QFile leido(fichero);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), QByteArray("R\r\n\r\nA\xF1o\r\n"));
    // Returns false when the file cannot be created.
    EXPECT_FALSE(
        nodos().ExportaPorConceptoCodigoSin(carpeta.filePath(QStringLiteral("no/such/folder/claves.txt"))));
}

} // namespace
