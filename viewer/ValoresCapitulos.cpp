/*
 * Visits each text property of the object once and copies its value into every level whose chosen
 * name it matches. A later match overwrites an earlier one.
 */
#include "viewer/ValoresCapitulos.h"

#include "viewer/PropiedadesTexto.h"

TValoresCapitulos DaValoresCapitulos(viewer::PluginHandle plugin, viewer::ObjectId id,
                                     const TNombresPropiedades& nombres) {
    TValoresCapitulos valores;
    RecorrePropiedadesTexto(plugin, id, [&](const QString& nombre, const QString& valor) {
        if (nombre == nombres.Capitulo)
            valores.Capitulo = valor;
        if (nombre == nombres.SubCapitulo)
            valores.SubCapitulo = valor;
        if (nombre == nombres.UnidadObra)
            valores.UnidadObra = valor;
    });
    return valores;
}
