#include "viewer/PropiedadesTexto.h"

#include "viewer/ViewerFunctions.h"

#include <vector>

namespace {

void RecorrePropiedadesConjunto(viewer::PluginHandle plugin, viewer::ObjectId id, std::int32_t conjunto,
                                const TVisitaPropiedad& visita) {
    viewer::PropertyKey clave{id, conjunto, 0};
    const std::uint32_t numero = viewer::get_properties(plugin, &clave, nullptr, 0);
    if (numero == 0)
        return;
    std::vector<viewer::Property> propiedades(numero);
    clave = {id, conjunto, 0};
    viewer::get_properties(plugin, &clave, propiedades.data(), numero);
    for (const viewer::Property& propiedad : propiedades) {
        if (propiedad.value_kind == viewer::kTextValue && propiedad.value.text != nullptr)
            visita(QString::fromUtf16(propiedad.name), QString::fromUtf16(propiedad.value.text));
    }
}

} // namespace

void RecorrePropiedadesTexto(viewer::PluginHandle plugin, viewer::ObjectId id,
                             const TVisitaPropiedad& visita) {
    const std::uint32_t numero = viewer::get_property_sets(plugin, id, nullptr, 0);
    if (numero == 0)
        return;
    // Only the number of sets is used, but the viewer is asked for them as it expects before
    // their properties.
    std::vector<viewer::PropertySet> conjuntos(numero);
    viewer::get_property_sets(plugin, id, conjuntos.data(), numero);
    for (std::uint32_t i = 0; i < numero; ++i)
        RecorrePropiedadesConjunto(plugin, id, static_cast<std::int32_t>(i), visita);
}
