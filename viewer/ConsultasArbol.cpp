#include "viewer/ConsultasArbol.h"

#include "viewer/PropiedadesTexto.h"
#include "viewer/RecorridoArbol.h"
#include "viewer/ValoresCapitulos.h"

#include <QStringList>

void ExtraeNombresPropiedades(viewer::PluginHandle plugin, platform::StringList& lista) {
    RecorreArbolModelo(plugin, [&](viewer::ObjectId id, const QString&) {
        ExtraeInformacionNombresPropiedades(plugin, id, lista);
    });
}

void ExtraeInformacionNombresPropiedades(viewer::PluginHandle plugin, viewer::ObjectId id,
                                         platform::StringList& lista) {
    RecorrePropiedadesTexto(plugin, id, [&](const QString& nombre, const QString&) { lista.add(nombre); });
}

void ExtraeInformacionCapitulos(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                                platform::StringList& lista) {
    lista.clear();
    lista.setSorted(true);
    lista.setIgnoreDuplicates(true);
    RecorreArbolModelo(plugin, [&](viewer::ObjectId id, const QString&) {
        ExtraeInformacionCapitulos2(plugin, id, nombres, lista);
    });
}

void ExtraeInformacionCapitulos2(viewer::PluginHandle plugin, viewer::ObjectId id,
                                 const TNombresPropiedades& nombres, platform::StringList& lista) {
    const TValoresCapitulos valores = DaValoresCapitulos(plugin, id, nombres);
    if ((!valores.Capitulo.isEmpty() || nombres.IgnoraCapitulo) &&
        (!valores.SubCapitulo.isEmpty() || nombres.IgnoraSubCapitulo) &&
        (!valores.UnidadObra.isEmpty() || nombres.IgnoraUnidadObra)) {
        const QString separador = QStringLiteral(" | ");
        lista.add(valores.Capitulo + separador + valores.SubCapitulo + separador + valores.UnidadObra);
    }
}

std::int32_t DaTotalEntidadesIFC(viewer::PluginHandle plugin) {
    // The spatial structure and the assemblies that group elements are no building elements.
    static const QStringList noElementos = {
        QStringLiteral("IfcProject"),         QStringLiteral("IfcSite"),
        QStringLiteral("IfcBuilding"),        QStringLiteral("IfcBuildingStorey"),
        QStringLiteral("IfcElementAssembly"),
    };
    std::int32_t total = 0;
    RecorreArbolModelo(plugin, [&](viewer::ObjectId, const QString& tipoIfc) {
        if (!tipoIfc.isEmpty() && !noElementos.contains(tipoIfc))
            ++total;
    });
    return total;
}
