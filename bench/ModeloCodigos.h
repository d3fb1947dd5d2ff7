#pragma once

// The test-viewer model that the benchmarks of model queries share: 100,000 elements (or as many
// as asked) under 10 storeys, each with 20 text properties: its codes in "Capitulo", "SubCapitulo"
// and "Partida", and 17 others.

#include "budget/NombresPropiedades.h"
#include "host/testviewer/TestViewer.h"

#include <QStringList>

inline constexpr int kElementosModelo = 100000;

inline TNombresPropiedades DaNombresCodigos() {
    TNombresPropiedades nombres;
    nombres.Capitulo = QStringLiteral("Capitulo");
    nombres.SubCapitulo = QStringLiteral("SubCapitulo");
    nombres.UnidadObra = QStringLiteral("Partida");
    return nombres;
}

// Every element carries the chapter "01", the sub-chapter given and the work units in turn.
// Texts are made once and shared by every element, as a viewer's string pool would.
inline testviewer::Model& CreaModeloCodigos(const QStringList& partidas, const QString& subCapitulo,
                                            int elementos = kElementosModelo) {
    constexpr int plantas = 10;
    constexpr int otrasPropiedades = 17;
    testviewer::Model& modelo = testviewer::reset();
    modelo.addRoot(1, "IfcProject");
    modelo.addChild(1, 2, "IfcSite");
    modelo.addChild(2, 3, "IfcBuilding");
    QList<QString> otrosNombres;
    for (int i = 0; i < otrasPropiedades; ++i)
        otrosNombres.append(QStringLiteral("Propiedad %1").arg(i));
    const QString valor = QStringLiteral("valor");

    viewer::ObjectId id = 100;
    for (int planta = 0; planta < plantas; ++planta) {
        const viewer::ObjectId idPlanta = 10 + planta;
        modelo.addChild(3, idPlanta, "IfcBuildingStorey");
        for (int i = 0; i < elementos / plantas; ++i, ++id) {
            testviewer::Object& elemento = modelo.addChild(idPlanta, id, "IfcWall")
                                               .element()
                                               .withVolume(1.5)
                                               .withArea(2.5)
                                               .withBounds({0, 0, 0, 3, 4, 0});
            elemento.addPropertySet(u"Codigos")
                .text(u"Capitulo", u"01")
                .text(u"SubCapitulo", subCapitulo)
                .text(u"Partida", partidas[static_cast<int>(id % partidas.size())]);
            testviewer::PropertySet& datos = elemento.addPropertySet(u"Datos");
            for (const QString& nombre : otrosNombres)
                datos.text(nombre, valor);
        }
    }
    return modelo;
}
