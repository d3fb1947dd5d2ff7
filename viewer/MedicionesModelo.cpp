/*
 * Measures element groups by asking the viewer for each element's volume, total area and bounding
 * box and adding them into a TMedicionIFC. ExtraeMediciones clears the record and selects its
 * elements, while ExtraeInformacionMediciones2 adds a single element and also serves the grouped
 * pass.
 */
#include "viewer/MedicionesModelo.h"

#include "viewer/SeleccionEntidades.h"
#include "viewer/ViewerFunctions.h"

#include <cmath>
#include <vector>

void ExtraeMediciones(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                      TMedicionIFC& medicion) {
    medicion.Nulo();
    std::vector<viewer::ObjectId> ids;
    SeleccionaEntidades(plugin, nombres, medicion.CasaEstructura, ids);
    for (const viewer::ObjectId id : ids)
        ExtraeInformacionMediciones2(plugin, id, medicion);
}

void ExtraeInformacionMediciones2(viewer::PluginHandle plugin, viewer::ObjectId id, TMedicionIFC& medicion) {
    const double volumen = viewer::get_volume(plugin, id);
    const double area = viewer::get_total_area(plugin, id);
    // Cleared first: a box the viewer does not give has no size, whatever the element before had.
    viewer::Bounds caja{};
    viewer::get_bounds(plugin, id, &caja);

    medicion.NumeroElementos += 1;
    medicion.Area += static_cast<float>(area);
    medicion.Volumen += static_cast<float>(volumen);
    const float x = static_cast<float>(caja.x2 - caja.x1);
    const float y = static_cast<float>(caja.y2 - caja.y1);
    const float z = static_cast<float>(caja.z2 - caja.z1);
    // A box of 3 by 4 by 0 adds sqrt(9 + 16 + 0) = 5 to the length.
    medicion.Longitud += std::sqrt(x * x + y * y + z * z);
}

float DaMedida(viewer::PluginHandle plugin) {
    viewer::MeasureRecord medida{};
    viewer::get_measure(plugin, &medida);
    // The record starts cleared, so the result is 0 when the viewer writes no value.
    return static_cast<float>(medida.value);
}
