/*
 * Tests edits on a budget's node tree, TTodosLosNodos: deleting a node or its children, merging
 * one node's children into another, and cloning a subtree. The fixture builds the tree drawn below
 * and records every message shown. EsperaBorrado describes a deleted node: marked Borrado, with no
 * concept, parent, children or measurement lines, yet still counted in the list. Any refused edit
 * must leave the outline drawn by Esquema unchanged.
 */
#include "budget/Concepto.h"
#include "platform/RecordingMessageService.h"
#include "tests/budget/PresupuestoDePrueba.h"

namespace {

// R##
// ├ 01#
// │ ├ E01   two lines (2 x 3 and 1.5), own quantity 4
// │ │ └ MO1 quantity 2, factor 3
// │ └ E02   quantity 5
// └ 02#
//   └ E03
class EdicionesArbol : public PruebaPresupuesto {
protected:
    // The arguments of p.Nodo are code, price, parent, quantity and factor. The clone test
    // confirms this through E01's price 10 and MO1's quantity 2 and factor 3.
    EdicionesArbol() {
        raiz = p.Nodo(QStringLiteral("R##"));
        c01 = p.Nodo(QStringLiteral("01#"), 0, raiz);
        e01 = p.Nodo(QStringLiteral("E01"), 10, c01, 4);
        TPresupuestoDePrueba::Linea(e01, 2, 3);
        TPresupuestoDePrueba::Linea(e01, 1.5);
        e01->Ocasionales.Edita().Posicion = QStringLiteral("1.1");
        // 7.5 is E01's rolled-up quantity from its lines, 2 x 3 + 1.5. The clone test expects both
        // occasional texts to be copied.
        e01->Ocasionales.Edita().Total = QStringLiteral("7.5");
        mo1 = p.Nodo(QStringLiteral("MO1"), 20, e01, 2, 3);
        e02 = p.Nodo(QStringLiteral("E02"), 7, c01, 5);
        c02 = p.Nodo(QStringLiteral("02#"), 0, raiz);
        e03 = p.Nodo(QStringLiteral("E03"), 1, c02, 1);
    }

    TTodosLosNodos& nodos() { return p.Medicion.Nodos; }
    static QString Esquema(const TNodo* nodo) { return TPresupuestoDePrueba::Esquema(nodo); }
    static void EsperaBorrado(const TNodo* nodo) {
        EXPECT_TRUE(nodo->Borrado);
        EXPECT_EQ(nodo->Concepto, nullptr);
        EXPECT_EQ(nodo->Padre, nullptr);
        EXPECT_TRUE(nodo->Hijos.isEmpty());
        EXPECT_EQ(nodo->UnidadesMedicion.DaTotal(), 0);
    }
    // The keys of the list in list order.
    QStringList Claves(const TTodosLosNodos& lista) {
        QStringList claves;
        for (int i = 0; i < lista.DaTotal(); ++i) {
            claves.append(lista.DaPorPosicion(i)->DaClave());
        }
        return claves;
    }

    platform::RecordingMessageService mensajes;
    TPresupuestoDePrueba p;
    TNodo *raiz, *c01, *e01, *mo1, *e02, *c02, *e03;
};

// Four nodes are deleted, yet the list still counts all seven and no message is shown.
TEST_F(EdicionesArbol, BorraNodoBorraElSubarbolYDejaLosNodosEnLaLista) {
    EXPECT_TRUE(nodos().BorraNodo(c01));
    for (const TNodo* nodo : {c01, e01, mo1, e02}) {
        EsperaBorrado(nodo);
    }
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(02#(E03))"));
    EXPECT_EQ(nodos().DaTotal(), 7);
    EXPECT_FALSE(e03->Borrado);
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// A node held by another budget, a loose TNodo and null are each refused with false, and nothing
// changes on either side.
TEST_F(EdicionesArbol, BorraNodoDeUnNodoAjenoNoCambiaNada) {
    TPresupuestoDePrueba otro;
    TNodo* ajeno = otro.Nodo(QStringLiteral("X"), 3);
    TNodo suelto;
    EXPECT_FALSE(nodos().BorraNodo(ajeno));
    EXPECT_FALSE(nodos().BorraNodo(&suelto));
    EXPECT_FALSE(nodos().BorraNodo(nullptr));
    EXPECT_FALSE(ajeno->Borrado);
    EXPECT_EQ(ajeno->DaCodigo(), QStringLiteral("X"));
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// A child that another budget's list holds cannot be deleted here: it is reported and stays.
TEST_F(EdicionesArbol, UnHijoAjenoSeAvisaYSeQueda) {
    TPresupuestoDePrueba otro;
    TNodo* ajeno = otro.Nodo(QStringLiteral("X"));
    ASSERT_TRUE(c01->EnlazaHijo(ajeno));
    // The move puts X at index 0, ahead of E01 and E02. BorraHijos therefore meets the foreign
    // child first and must still go on to delete the other two.
    c01->Hijos.move(2, 0);

    // The call returns true even though it reported the foreign child.
    EXPECT_TRUE(nodos().BorraHijos(c01));
    EXPECT_EQ(mensajes.messagesShown,
              QStringList{QStringLiteral("Nodo no existente TTodosLosNodos::BorraHijos")});
    EXPECT_EQ(Esquema(c01), QStringLiteral("01#(X)"));
    EsperaBorrado(e01);
    EsperaBorrado(e02);
    EXPECT_FALSE(ajeno->Borrado);

    mensajes.messagesShown.clear();
    // Deleting 01# with X still under it gives another report. X keeps its code all the same.
    EXPECT_TRUE(nodos().BorraNodo(c01));
    EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("Nodo no existente")});
    EXPECT_EQ(ajeno->DaCodigo(), QStringLiteral("X"));
}

// The source's children are appended after the target's own, so E03 stays first.
TEST_F(EdicionesArbol, FusionaNodosPasaLosHijosAlDestinoYBorraElOrigen) {
    EXPECT_EQ(nodos().FusionaNodos(c02, c01), c02);
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(02#(E03,E01(MO1),E02))"));
    EXPECT_EQ(e01->Padre, c02);
    EXPECT_EQ(e02->Padre, c02);
    EsperaBorrado(c01);
    // Into an ancestor of the source: the children go up a level.
    EXPECT_EQ(nodos().FusionaNodos(raiz, e01), raiz);
    EXPECT_EQ(Esquema(raiz), QStringLiteral("R##(02#(E03,E02),MO1)"));
}

// Each case would create a cycle or cross list boundaries. Each must return null and leave the
// tree as it was. The loose nodes must stay linked to each other as before.
TEST_F(EdicionesArbol, FusionaNodosRehusaLoQueRomperiaElArbol) {
    TPresupuestoDePrueba otro;
    TNodo* ajeno = otro.Nodo(QStringLiteral("X#"));
    TNodo sueltoA;
    TNodo sueltoB;
    TNodo* hijoSuelto = p.Nodo(QStringLiteral("H"));
    sueltoA.EnlazaHijo(hijoSuelto);
    const struct {
        const char* caso;
        TNodo* destino;
        TNodo* origen;
    } casos[] = {
        {"the source itself", c01, c01},
        {"a child of the source", e01, c01},
        {"a grandchild of the source", mo1, c01},
        {"the root into a chapter", c01, raiz},
        {"a target of another list", ajeno, c02},
        {"a source of another list", c02, ajeno},
        {"a source in no list", c02, &sueltoA},
        {"both in no list", &sueltoB, &sueltoA},
        {"no target", nullptr, c01},
    };
    const QString antes = Esquema(raiz);
    for (const auto& caso : casos) {
        EXPECT_EQ(nodos().FusionaNodos(caso.destino, caso.origen), nullptr) << caso.caso;
        EXPECT_EQ(Esquema(raiz), antes) << caso.caso;
    }
    EXPECT_FALSE(c01->Borrado);
    EXPECT_EQ(hijoSuelto->Padre, &sueltoA);
}

// E01 is cloned into another budget. The copy takes the rolled-up quantity 7.5 and factor 1,
// copies the lines and the occasional position and total, and starts with no id, number, mark or
// note. The original keeps its own two lines.
TEST_F(EdicionesArbol, ClonaAnadeCopiaElSubarbolEnOtroPresupuesto) {
    TPresupuestoDePrueba otro;
    TNodo* raizOtra = otro.Nodo(QStringLiteral("S##"));
    TConcepto* mo1Propio = otro.Nodo(QStringLiteral("MO1"), 99)->Concepto;
    e01->Puntero = 55;
    e01->Ocasionales.Edita().Nota = QStringLiteral("nota");
    e01->Marca = 1;

    TNodo* copia = otro.Medicion.Nodos.ClonaAnade(e01, raizOtra, otro.Medicion.Conceptos);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(Esquema(raizOtra), QStringLiteral("S##(E01(MO1))"));
    EXPECT_EQ(copia->Padre, raizOtra);
    EXPECT_EQ(copia->ListaNodos, &otro.Medicion.Nodos);
    EXPECT_EQ(copia->Cantidad, 7.5); // the rolled-up quantity, from the lines
    EXPECT_EQ(copia->Factor, 1);
    EXPECT_EQ(copia->Ocasionales.Da().Posicion, QStringLiteral("1.1"));
    EXPECT_EQ(copia->Ocasionales.Da().Total, QStringLiteral("7.5"));
    EXPECT_EQ(copia->Puntero, 0);
    EXPECT_EQ(copia->Numero, 0);
    EXPECT_EQ(copia->Marca, 0);
    EXPECT_TRUE(copia->Ocasionales.Da().Nota.isEmpty());
    ASSERT_EQ(copia->UnidadesMedicion.DaTotal(), 2);
    EXPECT_EQ(copia->UnidadesMedicion.DaPorPosicion(0)->Nodo, copia);
    EXPECT_EQ(copia->UnidadesMedicion.DaPorPosicion(0)->Longitud, 3);
    EXPECT_EQ(e01->UnidadesMedicion.DaTotal(), 2);

    // E01 was missing and is added; MO1 was there and is reused with its own price.
    EXPECT_NE(copia->Concepto, e01->Concepto);
    EXPECT_EQ(copia->Concepto->Precio, 10);
    EXPECT_EQ(copia->Hijos[0]->Concepto, mo1Propio);
    EXPECT_EQ(copia->Hijos[0]->Cantidad, 2);
    EXPECT_EQ(copia->Hijos[0]->Factor, 3);
    // The three concepts are S##, the reused MO1 and the newly added E01.
    EXPECT_EQ(otro.Medicion.Conceptos.DaTotal(), 3);

    // The nodes stay ordered by key. MO1 appears twice: the node otro made and the cloned child.
    EXPECT_EQ(Claves(otro.Medicion.Nodos), (QStringList{QStringLiteral("E01"), QStringLiteral("MO1"),
                                                        QStringLiteral("MO1"), QStringLiteral("S")}));
    EXPECT_EQ(otro.Medicion.Nodos.DaPorNodo(QStringLiteral("E01")), copia);
}

// E02 lies inside 01#, so the copy is placed in its own subtree. The subtree is copied once, as it
// stood before the copy, so the call ends. No concept is added because all already exist, and the
// node list stays sorted by key.
TEST_F(EdicionesArbol, ClonaAnadeDentroDeSuPropioSubarbolTermina) {
    TNodo* copia = nodos().ClonaAnade(c01, e02, p.Medicion.Conceptos);
    EXPECT_EQ(Esquema(c01), QStringLiteral("01#(E01(MO1),E02(01#(E01(MO1),E02)))"));
    EXPECT_EQ(copia->Padre, e02);
    EXPECT_EQ(copia->Concepto, c01->Concepto);
    EXPECT_EQ(p.Medicion.Conceptos.DaTotal(), 7);
    const QStringList claves = Claves(nodos());
    QStringList ordenadas = claves;
    std::sort(ordenadas.begin(), ordenadas.end());
    EXPECT_EQ(claves, ordenadas);
}

// A node with no concept is copied as a node with no concept, which Esquema shows as an empty
// name. A null parent leaves the copy without a parent. Only 02# and E03 are added to the other
// budget's concepts.
TEST_F(EdicionesArbol, ClonaAnadeCopiaUnNodoSinConcepto) {
    TNodo* vacio = nodos().AnadeNodo(nullptr, false);
    ASSERT_TRUE(c02->EnlazaHijo(vacio));
    TPresupuestoDePrueba otro;
    TNodo* copia = otro.Medicion.Nodos.ClonaAnade(c02, nullptr, otro.Medicion.Conceptos);
    EXPECT_EQ(Esquema(copia), QStringLiteral("02#(E03,)"));
    EXPECT_EQ(copia->Hijos[1]->Concepto, nullptr);
    EXPECT_EQ(copia->Padre, nullptr);
    EXPECT_EQ(otro.Medicion.Conceptos.DaTotal(), 2);
}

} // namespace
