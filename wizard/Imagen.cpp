#include "wizard/Imagen.h"

#include <array>

namespace {

using platform::GraphicClass;

// Kinds 1 to 5 in order.
constexpr std::array<GraphicClass, 5> clases{GraphicClass::Bitmap, GraphicClass::Jpeg, GraphicClass::Png,
                                             GraphicClass::Imaging, GraphicClass::Metafile};

int TipoDeClase(GraphicClass clase) {
    for (std::size_t i = 0; i < clases.size(); ++i) {
        if (clases[i] == clase)
            return static_cast<int>(i) + 1;
    }
    return TImagen::Ninguno;
}

} // namespace

void TImagen::Asigna(const TImagen& otra) {
    if (otra.Picture.hasGraphic())
        Picture.setGraphic(otra.Picture.graphicClass(), otra.Picture.image());
    else
        Picture.clear();
    Tipo = otra.Tipo;
}

QString TImagen::ConvierteBitmapTexto() {
    Tipo = Picture.hasGraphic() ? TipoDeClase(Picture.graphicClass()) : Ninguno;
    if (Tipo == Ninguno)
        return Texto;
    QByteArray bytes;
    Texto = Picture.save(bytes) ? QString::fromLatin1(bytes.toBase64()) : QString();
    return Texto;
}

bool TImagen::ConvierteTextoBitmap(int tipo, const QString& texto) {
    if (tipo == Ninguno) {
        Picture.clear();
        return true;
    }
    if (tipo < Bitmap || tipo > Metafile)
        return false;
    Tipo = tipo;
    return Picture.load(clases[static_cast<std::size_t>(tipo - 1)], QByteArray::fromBase64(texto.toLatin1()));
}
