#include "viewer/CapturaVista.h"

#include "viewer/ViewerFunctions.h"

#include <cstring>
#include <vector>

namespace {

// The largest picture buffer that a capture allocates.
constexpr qint64 kMaximoBytes = 256 * 1024 * 1024;

// The viewer's picture rows come bottom row first, 3 bytes per pixel in blue, green, red order
// and without padding; the bitmap's rows are top row first and padded.
QImage DaImagen(const std::vector<std::uint8_t>& pixeles, int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_BGR888);
    if (imagen.isNull())
        return imagen;
    const std::size_t bytesFila = static_cast<std::size_t>(ancho) * 3;
    for (int fila = 0; fila < alto; ++fila)
        std::memcpy(imagen.scanLine(alto - 1 - fila), pixeles.data() + fila * bytesFila, bytesFila);
    return imagen;
}

} // namespace

bool CopiaPantallaBitmap(viewer::PluginHandle plugin, QImage& bitmap) {
    // Empty until the viewer writes it (edges are inclusive, so all zeros would be one pixel).
    viewer::ViewRect vista{0, 0, -1, -1};
    viewer::get_view_rect(plugin, &vista);
    // In 64 bits, so no rectangle overflows the sizes.
    const qint64 ancho = qint64(vista.right) - vista.left + 1;
    const qint64 alto = qint64(vista.bottom) - vista.top + 1;
    if (ancho <= 0 || alto <= 0 || ancho > kMaximoBytes / 3 / alto)
        return false;

    std::vector<std::uint8_t> pixeles(static_cast<std::size_t>(ancho * alto * 3));
    if (!viewer::render_screenshot(plugin, static_cast<std::int32_t>(ancho), static_cast<std::int32_t>(alto),
                                   pixeles.data()))
        return false;
    QImage imagen = DaImagen(pixeles, static_cast<int>(ancho), static_cast<int>(alto));
    if (imagen.isNull())
        return false;
    bitmap = std::move(imagen);
    return true;
}
