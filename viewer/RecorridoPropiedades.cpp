/*
 * Reads an object's property sets, then each set's properties, with the viewer's two-call pattern:
 * a call without a buffer gives the count, and a second call fills a vector of exactly that size.
 */
#include "viewer/RecorridoPropiedades.h"

#include "viewer/ViewerFunctions.h"

#include <vector>

namespace {

// Records that the viewer leaves unwritten stay cleared: no name and no value.
std::vector<viewer::Property> DaPropiedades(viewer::PluginHandle plugin, viewer::ObjectId id,
                                            std::int32_t conjunto) {
    viewer::PropertyKey clave{id, conjunto, 0};
    const std::uint32_t numero = viewer::get_properties(plugin, &clave, nullptr, 0);
    std::vector<viewer::Property> propiedades(numero);
    if (numero != 0) {
        // The key is set again before the second call, so that call starts from the same key as
        // the first, whatever the first did with it through the pointer.
        clave = {id, conjunto, 0};
        viewer::get_properties(plugin, &clave, propiedades.data(), numero);
    }
    return propiedades;
}

} // namespace

void RecorreConjuntosPropiedades(viewer::PluginHandle plugin, viewer::ObjectId id,
                                 const TVisitaConjunto& visita) {
    const std::uint32_t numero = viewer::get_property_sets(plugin, id, nullptr, 0);
    if (numero == 0)
        return;
    std::vector<viewer::PropertySet> conjuntos(numero);
    viewer::get_property_sets(plugin, id, conjuntos.data(), numero);
    // Each set is addressed by its position in the viewer's list, which becomes the key's set
    // number.
    for (std::uint32_t i = 0; i < numero; ++i)
        visita(conjuntos[i], DaPropiedades(plugin, id, static_cast<std::int32_t>(i)));
}
