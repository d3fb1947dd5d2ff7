/*
 * Tests the element list built from the test viewer's object tree. CreaModeloElementos builds a
 * small model that mixes number and text values, comma and point decimals, letter case and missing
 * properties. The tests extract every element into TTodosLosElementos and look elements up by
 * position, id and GUID. They also sort the list, read property sets with ExtraeInfo and
 * ExtraeInformacion, fill a QTreeWidget grouped by chapter and work unit, and check fill_childs
 * and to_hex. Several tests run under es_ES and en_US to show that reading numbers does not depend
 * on the default locale.
 */
#include "viewer/ListaElementos.h"

#include "host/testviewer/TestViewer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"
#include "viewer/ArbolElementos.h"
#include "viewer/AyudasElementos.h"
#include "viewer/InformacionPropiedad.h"
#include "viewer/PropiedadesObjeto.h"

#include <QSet>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The handle passed to every call into the test viewer in this file.
viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x2104);

// 1 IfcProject
// └ 2 IfcBuildingStorey
//   ├ 10 IfcWall   "IfcWall:Basic Wall:12345"  03-Estructura, 1,5; its cost and height are texts
//   ├ 11 IfcSlab   "Slab:Floor"                02 - Cubierta, 3; numbers for work unit and cost; no level
//   ├ 12 IfcColumn "Pilar"                      03-Estructura, 1.5; names in other letter case
//   └ 13 IfcSpace  not an element, with the same properties as 10
testviewer::Model& CreaModeloElementos() {
    // reset gives every test a fresh model, so no test sees another test's objects.
    testviewer::Model& modelo = testviewer::reset();
    modelo.addRoot(1, "IfcProject", u"Proyecto");
    modelo.addChild(1, 2, "IfcBuildingStorey", u"Planta 1");
    // 10 and 13 get the same properties, but only 10 is marked as an element. Because 13 is left
    // out, extraction is shown to take elements only, not every object that has properties.
    for (viewer::ObjectId id : {10, 13}) {
        testviewer::Object& muro =
            modelo.addChild(2, id, id == 10 ? "IfcWall" : "IfcSpace", u"IfcWall:Basic Wall:12345");
        if (id == 10)
            muro.element();
        // The trailing space, the comma decimals and the doubled '-' in the measuring names are
        // all there on purpose, for the parsing checks below.
        muro.addPropertySet(u"Other")
            .text(u"Capitulo", u"03-Estructura ")
            .text(u"Partida", u"1,5")
            .text(u"Descripcion", u"Muro de carga")
            .text(u"Unidades", u"m2")
            .text(u"Coste", u"12,5")
            .text(u"CodigoIntercambio", u"E01")
            .text(u"ParametrosMedicion", u"Length--Height");
        muro.addPropertySet(u"Dimensions")
            .number(u"Length", 4)
            .number(u"Width", 0.25)
            .text(u"Height", u"2,5");
        muro.addPropertySet(u"Constraints").text(u"Level", u"Planta 1");
        muro.addPropertySet(u"Identity Data").text(u"GUID", u"2A7xyz");
    }
    // Unlike the wall, the slab gives the work unit and cost as numbers and has no Level property.
    modelo.addChild(2, 11, "IfcSlab", u"Slab:Floor")
        .element()
        .addPropertySet(u"Other")
        .text(u"Capitulo", u"02 - Cubierta")
        .number(u"Partida", 3)
        .number(u"Coste", 7.25)
        .text(u"ParametrosMedicion", u"Width-Depth");
    modelo.object(11).addPropertySet(u"Dimensions").number(u"Width", 6);
    // The column has a lower-case set name, property names in other letter case, a point decimal
    // and a cost with no value.
    modelo.addChild(2, 12, "IfcColumn", u"Pilar")
        .element()
        .addPropertySet(u"other")
        .text(u"CAPITULO", u"03-Estructura")
        .text(u"partida", u"1.5")
        .text(u"Coste", std::nullopt);
    return modelo;
}

// An element with id 99 is put in first. Since 99 cannot be found afterwards, extraction starts
// the list over.
TEST(ListaElementos, ExtraeTodasLasEntidadesLeeCadaElementoDeSusPropiedades) {
    CreaModeloElementos();
    TTodosLosElementos lista;
    TElementoTreeGrid previo;
    previo.Id = 99;
    lista.Anade(&previo);
    ExtraeTodasLasEntidades(kPlugin, &lista);
    ASSERT_EQ(lista.DaTotal(), 3);

    // Position 0 holds the slab, whose chapter number 0 is below the 3 of the wall and the column.
    const TElementoTreeGrid* losa = lista.DaPorPosicion(0);
    EXPECT_EQ(losa->Id, 11u);
    EXPECT_EQ(losa->NumeroCapitulo, 0); // "02 " is no whole number
    EXPECT_EQ(losa->TituloCapitulo, QStringLiteral("Cubierta"));
    EXPECT_EQ(losa->NumeroPartida, 3.0f);
    EXPECT_EQ(losa->Coste, 7.25f);
    // With no Level property, the level is the fixed text "Sin nivel".
    EXPECT_EQ(losa->Nivel, QStringLiteral("Sin nivel"));
    EXPECT_EQ(losa->Nombre, QStringLiteral("Floor"));
    // ParametrosMedicion "Width-Depth" gives Dimension1 from Width = 6.
    EXPECT_EQ(losa->Dimension1, 6.0f);
    EXPECT_EQ(losa->Dimension2, 0.0f); // "Depth" is not there

    const TElementoTreeGrid* muro = lista.DaPorID(10);
    ASSERT_NE(muro, nullptr);
    // "03-Estructura " splits at '-' into 3 and "Estructura", without the trailing space.
    EXPECT_EQ(muro->NumeroCapitulo, 3);
    EXPECT_EQ(muro->TituloCapitulo, QStringLiteral("Estructura"));
    EXPECT_EQ(muro->NumeroPartida, 1.5f);
    EXPECT_EQ(muro->Descripcion, QStringLiteral("Muro de carga"));
    EXPECT_EQ(muro->Unidades, QStringLiteral("m2"));
    EXPECT_EQ(muro->Coste, 12.5f);
    EXPECT_EQ(muro->CodigoIntercambio, QStringLiteral("E01"));
    EXPECT_EQ(muro->GUID, QStringLiteral("2A7xyz"));
    EXPECT_EQ(muro->Nivel, QStringLiteral("Planta 1"));
    EXPECT_EQ(muro->Nombre, QStringLiteral("Basic Wall"));
    // "Length--Height" gives three names: Length for the first dimension, an empty one for the
    // second, and Height, given as the text "2,5", for the third.
    EXPECT_EQ(muro->Dimension1, 4.0f);
    EXPECT_EQ(muro->Dimension2, 0.0f); // the empty second name looks nothing up
    EXPECT_EQ(muro->Dimension3, 2.5f);
    EXPECT_TRUE(muro->ParametrosMedicion.isEmpty()); // the list's copies keep none

    const TElementoTreeGrid* pilar = lista.DaPorID(12);
    ASSERT_NE(pilar, nullptr);
    EXPECT_EQ(pilar->NumeroCapitulo, 3);
    EXPECT_EQ(pilar->NumeroPartida, 1.5f);
    // A cost with no value reads as 0.
    EXPECT_EQ(pilar->Coste, 0.0f);
    // GUID lookup matches letter case exactly, so the lower-case form finds nothing.
    EXPECT_EQ(lista.DaPorGUID(QStringLiteral("2A7xyz")), muro);
    EXPECT_EQ(lista.DaPorGUID(QStringLiteral("2a7xyz")), nullptr);
    EXPECT_EQ(lista.DaPorID(13), nullptr);
    EXPECT_EQ(lista.DaPorID(99), nullptr);
}

// The value of a text property is its text read as a number in either decimal separator;
// the record's bits are a pointer then.
TEST(ListaElementos, UnValorDeTextoSeLeeDelTextoEnCadaLocale) {
    for (const char* locale : {"es_ES", "en_US"}) {
        const ScopedLocale fijo(locale);
        CreaModeloElementos();
        TTodosLosElementos lista;
        ExtraeTodasLasEntidades(kPlugin, &lista);
        const TElementoTreeGrid* muro = lista.DaPorID(10);
        ASSERT_NE(muro, nullptr);
        EXPECT_EQ(muro->Coste, 12.5f) << locale;
        EXPECT_EQ(muro->Dimension3, 2.5f) << locale;
        EXPECT_EQ(muro->NumeroPartida, 1.5f) << locale;
        // The column's "1.5" and the wall's "1,5" both give 1.5 under each locale.
        EXPECT_EQ(lista.DaPorID(12)->NumeroPartida, 1.5f) << locale;
    }
}

TEST(ListaElementos, DaNombreElementoTomaLoQueHayEntreLosDosPuntos) {
    const struct {
        const char* nombre;
        const char* elemento;
    } casos[] = {
        {"IfcWall:Basic Wall:12345", "Basic Wall"},
        {"Wall:Basic", "Basic"},
        {"Wall", "Wall"},
        {":a:b:c", "a"},
        {"a:", ""},
        {"", ""},
    };
    // The name is the part after the first colon, up to the next colon. Without a colon, the whole
    // text is kept; with nothing after the first colon, the result is empty.
    for (const auto& caso : casos)
        EXPECT_EQ(DaNombreElemento(QString::fromUtf8(caso.nombre)), QString::fromUtf8(caso.elemento))
            << caso.nombre;
}

TEST(ListaElementos, OrdenaPorCapituloYPartida) {
    TTodosLosElementos lista;
    const std::pair<int, float> numeros[] = {{2, 1.5f}, {3, 0.0f}, {2, 3.0f}, {-1, 9.0f}, {2, 1.5f}};
    for (const auto& [capitulo, partida] : numeros) {
        TElementoTreeGrid elemento;
        elemento.NumeroCapitulo = capitulo;
        elemento.NumeroPartida = partida;
        lista.Anade(&elemento);
    }
    // Sorts by chapter and then by work unit, both ascending, so chapter −1 comes first.
    lista.Ordena();
    QList<std::pair<int, float>> ordenados;
    for (int i = 0; i < lista.DaTotal(); ++i)
        ordenados.append({lista.DaPorPosicion(i)->NumeroCapitulo, lista.DaPorPosicion(i)->NumeroPartida});
    EXPECT_EQ(ordenados,
              (QList<std::pair<int, float>>{{-1, 9.0f}, {2, 1.5f}, {2, 1.5f}, {2, 3.0f}, {3, 0.0f}}));
    // Positions 1 and 2 are both {2, 1.5}, so they compare equal.
    EXPECT_EQ(ComparaElementos(lista.DaPorPosicion(1), lista.DaPorPosicion(2)), 0);
    // A position past the end gives nullptr rather than failing.
    EXPECT_EQ(lista.DaPorPosicion(5), nullptr);
}

TEST(ListaElementos, ExtraeInfoGuardaCadaPropiedadConLosNombresAnteriores) {
    // Builds three sets: a named one with a text and a number, an empty named one, and a nameless
    // one holding a nameless property and a property with no value.
    testviewer::Model& modelo = testviewer::reset();
    modelo.addRoot(1, "IfcWall")
        .addPropertySet(u"Other")
        .text(u"Capitulo", u"01-Uno")
        .number(u"Peso", 7.5, 2);
    // This set adds no rows, but its name is carried over to the nameless set after it.
    modelo.object(1).addPropertySet(u"Vacío");
    modelo.object(1)
        .addPropertySet(std::nullopt)
        .text(std::nullopt, u"sin nombre")
        .text(u"guid", std::nullopt);

    TTodasLasPropiedades propiedades;
    TPropiedad previa;
    // A property added beforehand must not survive: the total afterwards is 4.
    propiedades.AnadePropiedad(&previa);
    ExtraeInfo(kPlugin, viewer::TreeItem{1, 0, 0}, &propiedades);
    const struct {
        const char* conjunto;
        const char* nombre;
        const char* texto;
        double valor;
        std::int32_t clase;
    } esperadas[] = {
        {"OTHER", "CAPITULO", "01-Uno", 0, 0},
        {"OTHER", "PESO", "", 7.5, 2},
        {"VACÍO", "PESO", "sin nombre", 0, 0},
        {"VACÍO", "GUID", "", 0, 0},
    };
    ASSERT_EQ(propiedades.DaTotal(), 4);
    for (int i = 0; i < 4; ++i) {
        const TPropiedad* p = propiedades.DaPropiedadPorPosicion(i);
        EXPECT_EQ(p->Conjunto, QString::fromUtf8(esperadas[i].conjunto)) << i;
        EXPECT_EQ(p->Nombre, QString::fromUtf8(esperadas[i].nombre)) << i;
        EXPECT_EQ(p->Texto, QString::fromUtf8(esperadas[i].texto)) << i;
        EXPECT_EQ(p->Valor, esperadas[i].valor) << i;
        EXPECT_EQ(p->Clase, esperadas[i].clase) << i;
    }
    // With an empty set name, the lookup matches on the property name alone, and the case of
    // "guid" does not matter.
    EXPECT_EQ(propiedades.DaPropiedad(QString(), QStringLiteral("guid")),
              propiedades.DaPropiedadPorPosicion(3));
    // The set name picks VACÍO's Peso over OTHER's, regardless of case.
    EXPECT_EQ(propiedades.DaPropiedad(QStringLiteral("vacío"), QStringLiteral("Peso")),
              propiedades.DaPropiedadPorPosicion(2));
    EXPECT_EQ(propiedades.DaPropiedad(QStringLiteral("Otro"), QStringLiteral("Peso")), nullptr);
}

TEST(ListaElementos, ExtraeInformacionUneLosTextosQueElFiltroEncuentra) {
    testviewer::Model& modelo = CreaModeloElementos();
    // A second OTHER set on the wall adds "Año", a number-valued Capitulo and a text Capitulo "+".
    modelo.object(10)
        .addPropertySet(u"OTHER")
        .text(u"Año", u"2024")
        .number(u"Capitulo", 3)
        .text(u"Capitulo", u"+");
    const struct {
        const char* conjunto;
        const char* propiedad;
        const char* texto;
    } casos[] = {
        {"Other", "Descripcion", "Muro de carga"}, {"other", "descripcion", "Muro de carga"},
        {"Other", "Capitulo", "03-Estructura +"},  {"", "Level", "Planta 1"},
        {"Constraints", "", "Planta 1"},           {"Other", "Nada", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ExtraeInformacion(kPlugin, 10, QString::fromUtf8(caso.conjunto),
                                    QString::fromUtf8(caso.propiedad)),
                  QString::fromUtf8(caso.texto))
            << caso.conjunto << "/" << caso.propiedad;
    // The name is passed as Latin-1 bytes, where ñ is the single byte F1.
    EXPECT_EQ(ExtraeOtherInformacion(kPlugin, 10, QByteArray("A\xF1o")), QStringLiteral("2024"));
    // The stored text comes back as it is, comma included, and is not read as a number.
    EXPECT_EQ(ExtraeOtherInformacion(kPlugin, 10, QByteArray("Partida")), QStringLiteral("1,5"));
    // An object that is not in the model gives an empty text.
    EXPECT_EQ(ExtraeOtherInformacion(kPlugin, 99, QByteArray("Partida")), QString());
}

TEST(ListaElementos, PasaTreeviewAgrupaPorCapituloYPartida) {
    for (const char* locale : {"es_ES", "en_US"}) {
        const ScopedLocale fijo(locale);
        const QString coma = QLocale().decimalPoint();
        CreaModeloElementos();
        TTodosLosElementos lista;
        ExtraeTodasLasEntidades(kPlugin, &lista);
        QTreeWidget vista;
        // An item already in the view must be gone after PasaTreeview: only two top-level items
        // are expected.
        new QTreeWidgetItem(&vista, {QStringLiteral("de antes")});
        PasaTreeview(&lista, &vista);

        ASSERT_EQ(vista.topLevelItemCount(), 2) << locale;
        const QTreeWidgetItem* cubierta = vista.topLevelItem(0);
        // The slab's chapter "02 - Cubierta" gives number 0 and title Cubierta.
        EXPECT_EQ(cubierta->text(0), QStringLiteral("0 - Cubierta"));
        ASSERT_EQ(cubierta->childCount(), 1);
        // The work unit shows two decimals with the locale's separator. The slab has no exchange
        // code or description, so only the two spaces are left.
        EXPECT_EQ(cubierta->child(0)->text(0), QStringLiteral("3") + coma + QStringLiteral("00  "));
        const QTreeWidgetItem* estructura = vista.topLevelItem(1);
        EXPECT_EQ(estructura->text(0), QStringLiteral("3 - Estructura"));
        ASSERT_EQ(estructura->childCount(), 1);
        const QTreeWidgetItem* partida = estructura->child(0);
        ASSERT_EQ(partida->childCount(), 2);
        // The work unit's item shows the first of its elements.
        const TElementoTreeGrid* primero = DaElementoDeNodo(partida->child(0));
        ASSERT_NE(primero, nullptr);
        // The wall and the column share chapter 3 and work unit 1.5, so they sit under one item.
        EXPECT_EQ(partida->text(0), QStringLiteral("1") + coma + QStringLiteral("50 ") +
                                        primero->CodigoIntercambio + QLatin1Char(' ') + primero->Descripcion)
            << locale;
        // Equal numbers keep no order of their own: the two elements in either order.
        const QSet<const TElementoTreeGrid*> elementos{DaElementoDeNodo(partida->child(0)),
                                                       DaElementoDeNodo(partida->child(1))};
        EXPECT_EQ(elementos, (QSet<const TElementoTreeGrid*>{lista.DaPorID(10), lista.DaPorID(12)}));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(partida->child(i)->text(0), DaElementoDeNodo(partida->child(i))->Nombre);
        // Group items carry no element.
        EXPECT_EQ(DaElementoDeNodo(partida), nullptr);
    }
}

TEST(ListaElementos, FillChildsNoPasaDeLaCapacidad) {
    testviewer::Model& modelo = testviewer::reset();
    modelo.addRoot(1);
    for (viewer::ObjectId id : {2, 3, 4})
        modelo.addChild(1, id);
    std::vector<viewer::ObjectId> hijos(2, 0);
    // Copies no more ids than the vector holds and returns how many it copied.
    EXPECT_EQ(fill_childs(kPlugin, 1, hijos), 2u); // the viewer counts 3
    EXPECT_EQ(hijos, (std::vector<viewer::ObjectId>{2, 3}));
    std::vector<viewer::ObjectId> ninguno;
    EXPECT_EQ(fill_childs(kPlugin, 1, ninguno), 0u);
    // An object that is not in the model gives 0.
    EXPECT_EQ(fill_childs(kPlugin, 7, hijos), 0u);
}

TEST(ListaElementos, ToHexEscribeDosCifrasPorOcteto) {
    const std::uint8_t bytes[] = {0, 255, 0x1a, 0xC3};
    // Two upper-case hex digits per byte, for exactly the given count. A null pointer with a count
    // of 0 gives an empty result.
    EXPECT_EQ(to_hex(bytes, 2), QByteArray("00FF"));
    EXPECT_EQ(to_hex(bytes, 4), QByteArray("00FF1AC3"));
    EXPECT_EQ(to_hex(nullptr, 0), QByteArray());
}

} // namespace
