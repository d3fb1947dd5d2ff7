/*
 * Encodes an image as a BMP in base64, split into CRLF-separated lines of 76 characters, and
 * decodes such text back into a given image. For text that is cut short, is not a bitmap or is not
 * base64, the decoder leaves the image unchanged.
 */
#include "budget/ImagenBase64.h"

#include "tests/support/QtPrinters.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// A 9 × 7 image in which every pixel differs, so a round trip that shifts or drops pixels shows.
QImage Cuadros() {
    QImage imagen(9, 7, QImage::Format_RGB32);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            imagen.setPixel(x, y, qRgb(x * 20, y * 30, (x + y) % 2 ? 255 : 0));
    return imagen;
}

TEST(ImagenBase64, UnMapaDeBitsVaYVuelveEnLineasDe76) {
    const QString texto = Base64FromBitmap(Cuadros());
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    ASSERT_GT(lineas.size(), 1);
    for (qsizetype i = 0; i + 1 < lineas.size(); ++i)
        EXPECT_EQ(lineas[i].size(), 76);
    EXPECT_LE(lineas.last().size(), 76);
    EXPECT_TRUE(QByteArray::fromBase64(lineas.join(QString()).toLatin1()).startsWith("BM"));

    QImage leida;
    BitmapFromBase64(texto, leida);
    // The decoded format may differ, so it is converted before comparing.
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), Cuadros());
    EXPECT_TRUE(Base64FromBitmap(QImage()).isEmpty());
}

TEST(ImagenBase64, UnTextoCortoOQueNoEsMapaDeBitsNoCambiaNada) {
    QByteArray png;
    QBuffer salida(&png);
    salida.open(QIODevice::WriteOnly);
    Cuadros().save(&salida, "PNG");
    // Three inputs: the first 100 characters of a valid encoding, a PNG in base64, and 200
    // asterisks.
    const QString deCien = Base64FromBitmap(Cuadros()).remove(QStringLiteral("\r\n")).left(100);
    const QString textos[] = {deCien, QString::fromLatin1(png.toBase64()), QString(200, QLatin1Char('*'))};
    for (const QString& texto : textos) {
        QImage imagen(2, 2, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        const QImage antes = imagen;
        BitmapFromBase64(texto, imagen);
        EXPECT_EQ(imagen, antes) << texto.left(20).toStdString();
    }
}

} // namespace
