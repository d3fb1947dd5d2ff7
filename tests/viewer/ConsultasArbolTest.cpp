#include "viewer/ConsultasArbol.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"
#include "tests/viewer/ModeloConsultas.h"
#include "viewer/RecorridoArbol.h"

#include <gtest/gtest.h>

namespace {

QStringList DaNombresPropiedades() {
    platform::StringList lista;
    lista.setSorted(true);
    lista.setIgnoreDuplicates(true);
    ExtraeNombresPropiedades(kPlugin, lista);
    return lista.lines();
}

QStringList DaLineasCapitulos(const TNombresPropiedades& nombres) {
    platform::StringList lista;
    lista.add(QStringLiteral("de una consulta anterior"));
    ExtraeInformacionCapitulos(kPlugin, nombres, lista);
    EXPECT_TRUE(lista.sorted());
    EXPECT_TRUE(lista.ignoresDuplicates());
    return lista.lines();
}

QList<viewer::ObjectId> DaOrdenVisitas() {
    QList<viewer::ObjectId> visitados;
    RecorreArbolModelo(kPlugin, [&](viewer::ObjectId id, const QString&) { visitados.append(id); });
    return visitados;
}

TEST(ExtraeNombresPropiedades, ListsTextPropertiesWithAValueOfTheTreeOnly) {
    CreaModeloConsultas();
    // "Acabado" has no value, "Peso" is a number, "SoloPlana" is on an object the tree does not
    // reach; the property without a name gives the empty text, "Notas" has an empty value.
    EXPECT_EQ(
        DaNombresPropiedades(),
        (QStringList{QString(), QStringLiteral("Capitulo"), QStringLiteral("Descripcion"),
                     QStringLiteral("Notas"), QStringLiteral("Partida"), QStringLiteral("SubCapitulo")}));
}

TEST(ExtraeNombresPropiedades, AddsToTheCallersListWithoutClearingIt) {
    CreaModeloConsultas();
    platform::StringList lista;
    lista.add(QStringLiteral("Previa"));
    ExtraeInformacionNombresPropiedades(kPlugin, 15, lista);
    EXPECT_EQ(lista.lines(), (QStringList{QStringLiteral("Previa"), QStringLiteral("Capitulo"),
                                          QStringLiteral("SubCapitulo"), QStringLiteral("Partida"),
                                          QStringLiteral("Partida"), QStringLiteral("Notas")}));
}

TEST(ExtraeNombresPropiedades, AListThatKeepsRepeatsGetsEveryOccurrence) {
    struct Caso {
        const char* caso;
        bool ordenada;
        bool sinRepetir;
        qsizetype veces;
    };
    // Objects 11 to 18 have a chapter, 17 in two sets.
    const Caso casos[] = {
        {"unsorted", false, false, 9},
        {"sorted, keeping repeats", true, false, 9},
        {"sorted, each once", true, true, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        CreaModeloConsultas();
        platform::StringList lista;
        lista.setSorted(caso.ordenada);
        lista.setIgnoreDuplicates(caso.sinRepetir);
        ExtraeNombresPropiedades(kPlugin, lista);
        EXPECT_EQ(lista.lines().count(QStringLiteral("Capitulo")), caso.veces);
    }
}

// The chapter's property chosen for the sub-chapter too.
TNombresPropiedades DaNombresCapituloDosVeces() {
    TNombresPropiedades nombres = DaNombresCodigos();
    nombres.SubCapitulo = nombres.Capitulo;
    return nombres;
}

struct CasoCapitulos {
    const char* caso;
    TNombresPropiedades nombres;
    QStringList lineas;
};

TEST(ExtraeInformacionCapitulos, ListsEachTripleOnceAsTheFlagsSay) {
    const CasoCapitulos casos[] = {
        // 11 and 12 share a line; 13's e01 repeats, but for letter case, the line that 12 gave
        // first; 17's later set gives its chapter; 14, 15 and 16 lack a work-unit value (15's
        // E03 is replaced by an empty text later in its set), 22 a chapter; 20 is not in the tree.
        {"no flags",
         DaNombresCodigos(),
         {QStringLiteral("01 | 02 | E01"), QStringLiteral("01 | 02 | E0Ñ"), QStringLiteral("03 | 02 | E02")}},
        {"ignore chapter",
         DaNombresCodigos(true),
         {QStringLiteral(" | 02 | E01"), QStringLiteral("01 | 02 | E01"), QStringLiteral("01 | 02 | E0Ñ"),
          QStringLiteral("03 | 02 | E02")}},
        {"ignore work unit",
         DaNombresCodigos(false, false, true),
         {QStringLiteral("01 | 02 | "), QStringLiteral("01 | 02 | E01"), QStringLiteral("01 | 02 | E0Ñ"),
          QStringLiteral("03 | 02 | E02")}},
        {"ignore every level: every object of the tree",
         DaNombresCodigos(true, true, true),
         {QStringLiteral(" |  | "), QStringLiteral(" | 02 | E01"), QStringLiteral("01 | 02 | "),
          QStringLiteral("01 | 02 | E01"), QStringLiteral("01 | 02 | E0Ñ"), QStringLiteral("03 | 02 | E02")}},
        {"one property for two levels",
         DaNombresCapituloDosVeces(),
         {QStringLiteral("01 | 01 | E01"), QStringLiteral("01 | 01 | E0Ñ"), QStringLiteral("03 | 03 | E02")}},
    };
    for (const char* locale : {"es_ES", "en_US"}) {
        ScopedLocale fijo(locale);
        for (const CasoCapitulos& caso : casos) {
            SCOPED_TRACE(std::string(caso.caso) + " in " + locale);
            CreaModeloConsultas();
            EXPECT_EQ(DaLineasCapitulos(caso.nombres), caso.lineas);
        }
    }
}

TEST(DaTotalEntidadesIFC, CountsTheBuildingElementsOfTheTree) {
    CreaModeloConsultas();
    // 11 to 18, 21 and 22: not the spatial levels 1 to 4, the assembly 10, the object 19 without
    // a type, nor 20 outside the tree.
    EXPECT_EQ(DaTotalEntidadesIFC(kPlugin), 10);
}

TEST(RecorreArbolModelo, VisitsDepthFirstTheLastChildFirst) {
    CreaModeloConsultas();
    EXPECT_EQ(DaOrdenVisitas(),
              (QList<viewer::ObjectId>{1, 2, 3, 4, 22, 21, 19, 18, 17, 16, 15, 14, 12, 10, 11, 13}));
}

TEST(RecorreArbolModelo, VisitsAnObjectThatTheTreeRepeatsOnce) {
    testviewer::Model& modelo = testviewer::reset();
    modelo.addRoot(1, "IfcProject");
    modelo.addChild(1, 2, "IfcBuildingStorey");
    modelo.addChild(1, 3, "IfcBuildingStorey");
    modelo.addChild(2, 4, "IfcWall").addPropertySet(u"Datos").text(u"Nombre", u"muro");
    modelo.addChild(2, 5, "IfcWall");
    modelo.object(3).children.append(4); // under two storeys
    modelo.object(5).children.append(1); // a cycle back to the root
    // More children than the model has objects: the walk reads no more than its buffer holds.
    modelo.object(1).children = {2, 3, 2, 3, 2, 3, 2};

    EXPECT_EQ(DaOrdenVisitas(), (QList<viewer::ObjectId>{1, 3, 4, 2, 5}));
    EXPECT_EQ(DaTotalEntidadesIFC(kPlugin), 2);
    platform::StringList nombres; // unsorted, so a second visit would show
    ExtraeNombresPropiedades(kPlugin, nombres);
    EXPECT_EQ(nombres.lines(), QStringList{QStringLiteral("Nombre")});
}

TEST(ConsultasArbol, AViewerWithoutFunctionsGivesAnEmptyModel) {
    CreaModeloConsultas();
    testviewer::hideAllFunctions();
    EXPECT_EQ(DaOrdenVisitas(), QList<viewer::ObjectId>{0});
    EXPECT_TRUE(DaNombresPropiedades().isEmpty());
    EXPECT_TRUE(DaLineasCapitulos(DaNombresCodigos()).isEmpty());
    EXPECT_EQ(DaTotalEntidadesIFC(kPlugin), 0);
}

TEST(ConsultasArbol, AnObjectThatTheViewerDoesNotDescribeHasNoType) {
    CreaModeloConsultas();
    testviewer::hideFunctions({"get_object_info"});
    EXPECT_EQ(DaTotalEntidadesIFC(kPlugin), 0);
    EXPECT_EQ(DaLineasCapitulos(DaNombresCodigos()).size(), 3);
}

} // namespace
