#include "viewer/InformacionPropiedad.h"

#include "platform/CodePage.h"
#include "viewer/ViewerFunctions.h"

#include <vector>

namespace {

// The filter takes an empty name as a pointer to an empty text, never as null.
const char16_t* Texto(const QString& texto) {
    return texto.isEmpty() ? u"" : reinterpret_cast<const char16_t*>(texto.utf16());
}

} // namespace

QString ExtraeInformacion(viewer::PluginHandle plugin, viewer::ObjectId id, const QString& conjunto,
                          const QString& propiedad) {
    viewer::PropertyFilter filtro{id, Texto(conjunto), Texto(propiedad)};
    const std::uint32_t numero = viewer::filter_properties(plugin, &filtro, nullptr, 0);
    // Records that the viewer leaves unwritten stay cleared: no value.
    std::vector<viewer::Property> propiedades(numero);
    if (numero != 0) {
        filtro = {id, Texto(conjunto), Texto(propiedad)};
        viewer::filter_properties(plugin, &filtro, propiedades.data(), numero);
    }
    QString textos;
    for (const viewer::Property& encontrada : propiedades) {
        if (encontrada.value_kind == viewer::kTextValue && encontrada.value.text != nullptr)
            textos += QString::fromUtf16(encontrada.value.text);
    }
    return textos;
}

QString ExtraeOtherInformacion(viewer::PluginHandle plugin, viewer::ObjectId id,
                               const QByteArray& propiedad) {
    return ExtraeInformacion(plugin, id, QStringLiteral("other"), platform::fromSystemCodePage(propiedad));
}
