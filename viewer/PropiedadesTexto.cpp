/*
 * Reads every property set of the object through RecorreConjuntosPropiedades and passes each text
 * property that has a value to the visitor as Qt strings. The visitor is not told which set a
 * property came from.
 */
#include "viewer/PropiedadesTexto.h"

#include "viewer/RecorridoPropiedades.h"

void RecorrePropiedadesTexto(viewer::PluginHandle plugin, viewer::ObjectId id,
                             const TVisitaPropiedad& visita) {
    RecorreConjuntosPropiedades(
        plugin, id, [&visita](const viewer::PropertySet&, std::span<const viewer::Property> propiedades) {
            for (const viewer::Property& propiedad : propiedades) {
                if (propiedad.value_kind == viewer::kTextValue && propiedad.value.text != nullptr)
                    visita(QString::fromUtf16(propiedad.name), QString::fromUtf16(propiedad.value.text));
            }
        });
}
