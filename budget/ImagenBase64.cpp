/*
 * Writes a bitmap as line-broken Base64 of its saved picture, and reads such text back.
 */
#include "budget/ImagenBase64.h"

#include "platform/Picture.h"

namespace {

// For example 200 Base64 characters give lines of 76, 76 and 48, joined by two CR LFs.
constexpr qsizetype LargoLinea = 76;
// The text form takes a text of this length or less for no picture at all.
constexpr qsizetype LargoMinimo = 100;

} // namespace

QString Base64FromBitmap(const QImage& bitmap) {
    platform::Picture imagen;
    imagen.setGraphic(platform::GraphicClass::Bitmap, bitmap);
    QByteArray bytes;
    imagen.save(bytes);
    const QByteArray base64 = bytes.toBase64();
    QString texto;
    for (qsizetype i = 0; i < base64.size(); i += LargoLinea) {
        if (i > 0)
            texto += QStringLiteral("\r\n");
        texto += QString::fromLatin1(base64.mid(i, LargoLinea));
    }
    return texto;
}

void BitmapFromBase64(const QString& texto, QImage& bitmap) {
    // Short text leaves the bitmap untouched.
    if (texto.size() <= LargoMinimo)
        return;
    platform::Picture imagen;
    // A failed load or a null picture also leaves the bitmap as it was.
    if (imagen.load(platform::GraphicClass::Bitmap, QByteArray::fromBase64(texto.toLatin1())) &&
        !imagen.image().isNull())
        bitmap = imagen.image();
}
