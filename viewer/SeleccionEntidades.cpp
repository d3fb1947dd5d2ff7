/*
 * Picks model objects whose chapter, sub-chapter and work-unit property values match a code
 * triple, and sets the viewer's display states from that pick. Each selection starts from the
 * viewer's flat object list, fetched with two calls: one for the size, one for the contents.
 * MarcaEntidades first puts every object into one state and then overwrites the matching ones with
 * Shown, so the order of its two set_visible_many calls decides which state wins.
 */
#include "viewer/SeleccionEntidades.h"

#include "budget/ClaveCodigos.h"
#include "viewer/ValoresCapitulos.h"
#include "viewer/ViewerFunctions.h"

namespace {

std::vector<viewer::ObjectId> DaListaObjetos(viewer::PluginHandle plugin) {
    // A null buffer with capacity 0 asks only for the object count. A viewer without
    // get_all_objects also gives 0, which ends in an empty list.
    const std::uint32_t numero = viewer::get_all_objects(plugin, nullptr, 0);
    std::vector<viewer::ObjectId> ids(numero);
    // With no objects the second call is skipped, and the empty vector is returned.
    if (numero != 0)
        viewer::get_all_objects(plugin, ids.data(), numero);
    return ids;
}

std::uint32_t DaNumero(const std::vector<viewer::ObjectId>& ids) {
    return static_cast<std::uint32_t>(ids.size());
}

void PonEstado(viewer::PluginHandle plugin, std::vector<viewer::ObjectId>& ids, viewer::VisibleType estado) {
    viewer::set_visible_many(plugin, ids.data(), DaNumero(ids), estado);
}

} // namespace

std::uint32_t SeleccionaEntidades(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                                  const TCasaEstructuraCapitulos& casa, std::vector<viewer::ObjectId>& ids) {
    ids.clear();
    // The triple's codes are worked out once per selection, not once per object.
    const TClaveCodigos codigos = TClaveCodigos::De(casa);
    for (const viewer::ObjectId id : DaListaObjetos(plugin)) {
        const TValoresCapitulos valores = DaValoresCapitulos(plugin, id, nombres);
        // A flag that is set makes its comparison pass for any value. The work unit is always
        // compared.
        if ((nombres.IgnoraCapitulo || valores.Capitulo == codigos.Capitulo) &&
            (nombres.IgnoraSubCapitulo || valores.SubCapitulo == codigos.SubCapitulo) &&
            valores.UnidadObra == codigos.UnidadObra)
            ids.push_back(id);
    }
    return DaNumero(ids);
}

std::uint32_t SeleccionaTodasLasEntidades(viewer::PluginHandle plugin, std::vector<viewer::ObjectId>& ids) {
    ids = DaListaObjetos(plugin);
    return DaNumero(ids);
}

void MarcaEntidades(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                    const TCasaEstructuraCapitulos& casa, viewer::VisibleType otros) {
    std::vector<viewer::ObjectId> ids;
    SeleccionaTodasLasEntidades(plugin, ids);
    // This must run before the group is shown; in the other order the matching objects would end
    // up in `otros` again.
    PonEstado(plugin, ids, otros);
    // Reuses `ids`, which SeleccionaEntidades clears before filling.
    SeleccionaEntidades(plugin, nombres, casa, ids);
    PonEstado(plugin, ids, viewer::Shown);
    // One redraw, after both state changes are made.
    viewer::invalidate(plugin);
}
