/*
 * Answers questions about the loaded model by walking its object tree with RecorreArbolModelo and,
 * at each object, reading its text properties or its chapter values. Every text reaches the
 * caller's list through a TOfertaLista built for that call, so a sorted list that ignores
 * duplicates sees each exact text once per call. Only the chapter query clears and configures the
 * list itself; the others keep the list's settings and content as the caller left them.
 */
#include "viewer/ConsultasArbol.h"

#include "viewer/OfertaLista.h"
#include "viewer/PropiedadesTexto.h"
#include "viewer/RecorridoArbol.h"
#include "viewer/ValoresCapitulos.h"

#include <QStringList>

namespace {

void AnadeNombresPropiedades(viewer::PluginHandle plugin, viewer::ObjectId id, TOfertaLista& oferta) {
    RecorrePropiedadesTexto(plugin, id, [&](const QString& nombre, const QString&) { oferta.Anade(nombre); });
}

void AnadeLineaCapitulos(viewer::PluginHandle plugin, viewer::ObjectId id, const TNombresPropiedades& nombres,
                         TOfertaLista& oferta) {
    const TValoresCapitulos valores = DaValoresCapitulos(plugin, id, nombres);
    // Each level needs a value unless it is ignored. With the sub-chapter ignored, the values
    // "03", "" and "E01" still give a line, "03 |  | E01", and the ignored level keeps its empty
    // place between the separators.
    if ((!valores.Capitulo.isEmpty() || nombres.IgnoraCapitulo) &&
        (!valores.SubCapitulo.isEmpty() || nombres.IgnoraSubCapitulo) &&
        (!valores.UnidadObra.isEmpty() || nombres.IgnoraUnidadObra)) {
        const QString separador = QStringLiteral(" | ");
        oferta.Anade(valores.Capitulo + separador + valores.SubCapitulo + separador + valores.UnidadObra);
    }
}

} // namespace

void ExtraeNombresPropiedades(viewer::PluginHandle plugin, platform::StringList& lista) {
    // One TOfertaLista spans the whole walk, so its record of offered texts remembers property
    // names across objects, not just within one.
    TOfertaLista oferta(lista);
    RecorreArbolModelo(
        plugin, [&](viewer::ObjectId id, const QString&) { AnadeNombresPropiedades(plugin, id, oferta); });
}

void ExtraeInformacionNombresPropiedades(viewer::PluginHandle plugin, viewer::ObjectId id,
                                         platform::StringList& lista) {
    TOfertaLista oferta(lista);
    AnadeNombresPropiedades(plugin, id, oferta);
}

void ExtraeInformacionCapitulos(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                                platform::StringList& lista) {
    // The list is cleared and configured before the TOfertaLista is built, because that object
    // reads sorted and ignores-duplicates once, at construction, to decide whether to skip
    // repeats.
    lista.clear();
    lista.setSorted(true);
    lista.setIgnoreDuplicates(true);
    TOfertaLista oferta(lista);
    RecorreArbolModelo(plugin, [&](viewer::ObjectId id, const QString&) {
        AnadeLineaCapitulos(plugin, id, nombres, oferta);
    });
}

void ExtraeInformacionCapitulos2(viewer::PluginHandle plugin, viewer::ObjectId id,
                                 const TNombresPropiedades& nombres, platform::StringList& lista) {
    TOfertaLista oferta(lista);
    AnadeLineaCapitulos(plugin, id, nombres, oferta);
}

std::int32_t DaTotalEntidadesIFC(viewer::PluginHandle plugin) {
    // The spatial structure and the assemblies that group elements are no building elements.
    static const QStringList noElementos = {
        QStringLiteral("IfcProject"),         QStringLiteral("IfcSite"),
        QStringLiteral("IfcBuilding"),        QStringLiteral("IfcBuildingStorey"),
        QStringLiteral("IfcElementAssembly"),
    };
    std::int32_t total = 0;
    // An object with no IFC type name, such as one the viewer does not describe, is not counted.
    RecorreArbolModelo(plugin, [&](viewer::ObjectId, const QString& tipoIfc) {
        if (!tipoIfc.isEmpty() && !noElementos.contains(tipoIfc))
            ++total;
    });
    return total;
}
