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

int TipoDe(const platform::Picture& imagen) {
    return imagen.hasGraphic() ? TipoDeClase(imagen.graphicClass()) : TImagen::Ninguno;
}

// The bitmap that a BMP file gives; null when it is none.
QImage LeeBitmap(const QByteArray& bytes) {
    platform::Picture bitmap;
    return bitmap.load(GraphicClass::Bitmap, bytes) ? bitmap.image() : QImage();
}

QString Base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

void TImagen::Asigna(const TImagen& otra) {
    if (otra.Picture.hasGraphic())
        Picture.setGraphic(otra.Picture.graphicClass(), otra.Picture.image());
    else
        Picture.clear();
    Tipo = otra.Tipo;
    forma_ = otra.forma_;
    ilegible_ = otra.ilegible_;
}

QString TImagen::ConvierteBitmapTexto() {
    Tipo = TipoDe(Picture);
    if (Tipo != Ninguno || EsIlegible())
        Texto = DaTextoBitmap().Texto;
    return Texto;
}

TImagen::TTextoBitmap TImagen::DaTextoBitmap() const {
    if (EsIlegible())
        return {ilegible_, QImage()};
    if (TipoDe(Picture) == Ninguno)
        return {Texto, QImage()};
    if (!FormaVigente())
        HazForma();
    return forma_.Forma;
}

// An empty graphic has no key, but its text is empty and costs nothing to make.
bool TImagen::FormaVigente() const {
    const qint64 clave = Picture.image().cacheKey();
    return clave != 0 && clave == forma_.Clave && Picture.graphicClass() == forma_.Clase;
}

// A bitmap's text reads back as the bitmap that its BMP bytes give, which may be another than the
// picture it was made from: a BMP file keeps no alpha channel, and three bytes a pixel.
void TImagen::HazForma() const {
    QByteArray bytes;
    const bool escrita = Picture.save(bytes);
    const bool bitmap = Picture.graphicClass() == GraphicClass::Bitmap;
    forma_.Clave = Picture.image().cacheKey();
    forma_.Clase = Picture.graphicClass();
    forma_.Forma.Texto = escrita ? Base64(bytes) : QString();
    forma_.Forma.Bitmap = escrita && bitmap ? LeeBitmap(bytes) : QImage();
}

bool TImagen::ConvierteTextoBitmap(int tipo, const QString& texto) {
    ilegible_.clear();
    if (tipo == Ninguno) {
        Picture.clear();
        return true;
    }
    if (tipo < Bitmap || tipo > Metafile)
        return false;
    Tipo = tipo;
    const QByteArray bytes = QByteArray::fromBase64(texto.toLatin1());
    if (!Picture.load(clases[static_cast<std::size_t>(tipo - 1)], bytes)) {
        ilegible_ = texto;
        return false;
    }
    // The text is this picture's own text form when writing the picture gives its bytes again, as
    // for every photo this system wrote: it need not be made anew.
    QByteArray escritos;
    if (tipo == Bitmap && !Picture.image().isNull() && Picture.save(escritos) && escritos == bytes)
        AsignaBitmapLeido(texto, Picture.image());
    return true;
}

bool TImagen::LeeTextoFoto(const QString& texto) {
    if (ConvierteTextoBitmap(Bitmap, texto))
        return true;
    Picture.clear();
    Tipo = Ninguno;
    return false;
}

void TImagen::AsignaBitmapLeido(const QString& texto, const QImage& bitmap) {
    ilegible_.clear();
    Picture.setGraphic(GraphicClass::Bitmap, bitmap);
    Tipo = Bitmap;
    forma_.Clave = bitmap.cacheKey();
    forma_.Clase = GraphicClass::Bitmap;
    forma_.Forma = {texto, bitmap};
}

bool TImagen::MismaImagen(const TImagen& otra) const {
    if (Tipo != otra.Tipo || Picture.hasGraphic() != otra.Picture.hasGraphic() || ilegible_ != otra.ilegible_)
        return false;
    return !Picture.hasGraphic() || (Picture.graphicClass() == otra.Picture.graphicClass() &&
                                     Picture.image().cacheKey() == otra.Picture.image().cacheKey());
}

// A picture put in directly, as a screenshot is, takes the place of the text.
bool TImagen::EsIlegible() const {
    return !ilegible_.isEmpty() && Picture.image().isNull();
}
