#include "viewer/RecorridoArbol.h"

#include "platform/CodePage.h"
#include "viewer/AyudasElementos.h"
#include "viewer/ViewerFunctions.h"

#include <unordered_set>
#include <vector>

namespace {

TObjetoRecorrido DaObjeto(viewer::PluginHandle plugin, viewer::TreeItem item) {
    // Cleared first, so an object that the viewer does not describe reads as one without a kind,
    // a name or a type.
    viewer::ObjectInfo info{};
    viewer::get_object_info(plugin, &item, &info, 1);
    return TObjetoRecorrido{item.id, info.kind, QString::fromUtf16(info.name),
                            platform::fromSystemCodePage(info.type_name)};
}

} // namespace

void RecorreObjetosModelo(viewer::PluginHandle plugin, const TPasoObjeto& paso) {
    const viewer::ObjectId raiz = viewer::get_all_objects_id(plugin);
    // No object has more children than the model has objects.
    const std::uint32_t capacidad = viewer::get_all_objects(plugin, nullptr, 0);
    std::vector<viewer::ObjectId> hijos(capacidad);

    // An object enters the stack once at most, so a tree that repeats objects still ends, and
    // the stack never holds more items than the tree has objects.
    std::unordered_set<viewer::ObjectId> apilados{raiz};
    std::vector<viewer::TreeItem> pila{{raiz, -1, 0}};
    while (!pila.empty()) {
        const viewer::TreeItem item = pila.back();
        pila.pop_back();
        paso(DaObjeto(plugin, item));

        const std::int32_t profundidad = item.depth + 1;
        const std::uint32_t numeroHijos = fill_childs(plugin, item.id, hijos);
        for (std::uint32_t i = 0; i < numeroHijos; ++i) {
            if (apilados.insert(hijos[i]).second)
                pila.push_back({hijos[i], profundidad, 0});
        }
    }
}

void RecorreArbolModelo(viewer::PluginHandle plugin, const TPasoRecorrido& paso) {
    RecorreObjetosModelo(plugin,
                         [&paso](const TObjetoRecorrido& objeto) { paso(objeto.id, objeto.tipoIfc); });
}
