#pragma once

// One small model with every case that the model queries must tell apart. Codes live in the
// properties "Capitulo", "SubCapitulo" and "Partida".
//
//   1 IfcProject
//   └ 2 IfcSite
//     └ 3 IfcBuilding
//       └ 4 IfcBuildingStorey; its children in the viewer's order:
//         13 IfcWall             01 | 02 | e01   (differs from E01 only in letter case; visited last)
//         10 IfcElementAssembly  no codes, "Descripcion"
//         └ 11 IfcBeam           01 | 02 | E01   box 3 x 4 x 0
//         12 IfcWall             01 | 02 | E01   box 1 x 2 x 2, a number property "Peso"
//         14 IfcSlab             01 | 02, no work-unit property
//         15 IfcSlab             01 | 02 | E03, then "" later in its set; "Notas" = ""
//         16 IfcColumn           01 | 02 | null  (no value), "Acabado" without value
//         17 IfcColumn           01 | 02 | E02 in one set, "Capitulo" 03 in a later set
//         18 IfcDoor             01 | 02 | E0Ñ, a property without a name
//         19 (no type name, no name)
//         21 IFCBUILDINGSTOREY   (the storey's name in capitals: an element)
//         22 IfcPlate            02 | E01 without a chapter
//   20 IfcWall, in the flat list only: 01 | 02 | E01, "SoloPlana", its box is not given
//
// The viewer's flat list holds the objects in the order of their ids above as added:
// 1 2 3 4 13 10 11 12 14 15 16 17 18 19 21 22 20.

#include "budget/NombresPropiedades.h"
#include "host/testviewer/TestViewer.h"

inline viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x5150);

inline TNombresPropiedades DaNombresCodigos(bool ignoraCapitulo = false, bool ignoraSubCapitulo = false,
                                            bool ignoraUnidadObra = false) {
    TNombresPropiedades nombres;
    nombres.Capitulo = QStringLiteral("Capitulo");
    nombres.SubCapitulo = QStringLiteral("SubCapitulo");
    nombres.UnidadObra = QStringLiteral("Partida");
    nombres.IgnoraCapitulo = ignoraCapitulo;
    nombres.IgnoraSubCapitulo = ignoraSubCapitulo;
    nombres.IgnoraUnidadObra = ignoraUnidadObra;
    return nombres;
}

inline testviewer::PropertySet& AnadeCodigos(testviewer::Object& objeto, testviewer::Text capitulo,
                                             testviewer::Text subCapitulo) {
    return objeto.addPropertySet(u"Codigos").text(u"Capitulo", capitulo).text(u"SubCapitulo", subCapitulo);
}

inline testviewer::Model& CreaModeloConsultas() {
    testviewer::Model& modelo = testviewer::reset();
    modelo.addRoot(1, "IfcProject", u"Proyecto");
    modelo.addChild(1, 2, "IfcSite", u"Parcela");
    modelo.addChild(2, 3, "IfcBuilding", u"Edificio");
    modelo.addChild(3, 4, "IfcBuildingStorey", u"Planta baja");

    AnadeCodigos(modelo.addChild(4, 13, "IfcWall").element(), u"01", u"02").text(u"Partida", u"e01");
    modelo.addChild(4, 10, "IfcElementAssembly").addPropertySet(u"Datos").text(u"Descripcion", u"Cercha");
    AnadeCodigos(modelo.addChild(10, 11, "IfcBeam")
                     .element()
                     .withVolume(16777216)
                     .withArea(0.7)
                     .withBounds({0, 0, 0, 3, 4, 0}),
                 u"01", u"02")
        .text(u"Partida", u"E01");
    AnadeCodigos(modelo.addChild(4, 12, "IfcWall")
                     .element()
                     .withVolume(1)
                     .withArea(0.1)
                     .withBounds({1, 1, 1, 2, 3, 3}),
                 u"01", u"02")
        .text(u"Partida", u"E01")
        .number(u"Peso", 7.5);
    AnadeCodigos(modelo.addChild(4, 14, "IfcSlab").element(), u"01", u"02");
    AnadeCodigos(modelo.addChild(4, 15, "IfcSlab").element(), u"01", u"02")
        .text(u"Partida", u"E03")
        .text(u"Partida", u"")
        .text(u"Notas", u"");
    AnadeCodigos(modelo.addChild(4, 16, "IfcColumn").element(), u"01", u"02")
        .text(u"Partida", std::nullopt)
        .text(u"Acabado", std::nullopt);
    testviewer::Object& pilar = modelo.addChild(4, 17, "IfcColumn").element();
    AnadeCodigos(pilar, u"01", u"02").text(u"Partida", u"E02");
    pilar.addPropertySet(u"Revision").text(u"Capitulo", u"03");
    AnadeCodigos(modelo.addChild(4, 18, "IfcDoor").element(), u"01", u"02")
        .text(u"Partida", u"E0Ñ")
        .text(std::nullopt, u"sin nombre");
    modelo.addChild(4, 19, QByteArray());
    modelo.addChild(4, 21, "IFCBUILDINGSTOREY");
    modelo.addChild(4, 22, "IfcPlate")
        .element()
        .addPropertySet(u"Codigos")
        .text(u"SubCapitulo", u"02")
        .text(u"Partida", u"E01");

    // Reachable from the flat list only: added under the storey, then taken out of its children.
    AnadeCodigos(modelo.addChild(4, 20, "IfcWall").element().withVolume(1).withArea(0.1).withFailingBounds(),
                 u"01", u"02")
        .text(u"Partida", u"E01")
        .text(u"SoloPlana", u"x");
    modelo.object(4).children.removeOne(20);
    return modelo;
}
