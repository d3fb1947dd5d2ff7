#include "wizard/Imagen.h"

#include "tests/support/QtPrinters.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

QImage Muestra() {
    QImage imagen(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x)
            imagen.setPixelColor(x, y, QColor(x * 30, y * 80, (x + y) * 20));
    }
    return imagen;
}

TEST(Imagen, ANewPhotoHasNoTextAndKindZero) {
    TImagen foto;
    foto.Texto = QStringLiteral("texto guardado");
    EXPECT_EQ(foto.ConvierteBitmapTexto(), QStringLiteral("texto guardado"));
    EXPECT_EQ(foto.Tipo, TImagen::Ninguno);
    EXPECT_EQ(TImagen().ConvierteBitmapTexto(), QString());
}

TEST(Imagen, ABitmapTravelsAsTheBase64OfABmpFileOnOneLine) {
    TImagen foto;
    foto.Picture.setGraphic(platform::GraphicClass::Bitmap, Muestra());
    const QString texto = foto.ConvierteBitmapTexto();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Qk")));
    EXPECT_FALSE(texto.contains(QLatin1Char('\n')));
    EXPECT_EQ(foto.Tipo, TImagen::Bitmap);
    EXPECT_EQ(foto.Texto, texto);

    TImagen copia;
    ASSERT_TRUE(copia.ConvierteTextoBitmap(TImagen::Bitmap, texto));
    EXPECT_EQ(copia.Tipo, TImagen::Bitmap);
    EXPECT_EQ(copia.Picture.image().convertToFormat(QImage::Format_RGB32), Muestra());
    EXPECT_TRUE(copia.Texto.isEmpty()) << "decoding does not set the text form";
}

TEST(Imagen, AnEmptyTextGivesAnEmptyBitmapWhoseTextIsEmptyAgain) {
    TImagen foto;
    ASSERT_TRUE(foto.ConvierteTextoBitmap(TImagen::Bitmap, QString()));
    EXPECT_TRUE(foto.Picture.hasGraphic());
    EXPECT_TRUE(foto.Picture.image().isNull());
    EXPECT_EQ(foto.ConvierteBitmapTexto(), QString());
    EXPECT_EQ(foto.Tipo, TImagen::Bitmap);
}

TEST(Imagen, BytesOfAnotherFormatAreNoBitmap) {
    TImagen png;
    png.Picture.setGraphic(platform::GraphicClass::Png, Muestra());
    const QString textoPng = png.ConvierteBitmapTexto();
    EXPECT_EQ(png.Tipo, TImagen::PNG);

    const QString textos[] = {textoPng, QStringLiteral("no es una imagen"), QStringLiteral("Qk0=")};
    for (const QString& texto : textos) {
        TImagen foto;
        EXPECT_FALSE(foto.ConvierteTextoBitmap(TImagen::Bitmap, texto)) << texto.left(20).toStdString();
        EXPECT_EQ(foto.Tipo, TImagen::Bitmap);
        EXPECT_TRUE(foto.Picture.image().isNull());
    }
}

TEST(Imagen, KindZeroEmptiesThePictureAndKeepsTheKind) {
    TImagen foto;
    foto.Picture.setGraphic(platform::GraphicClass::Bitmap, Muestra());
    foto.Tipo = TImagen::Bitmap;
    EXPECT_TRUE(foto.ConvierteTextoBitmap(TImagen::Ninguno, QStringLiteral("Qk0=")));
    EXPECT_FALSE(foto.Picture.hasGraphic());
    EXPECT_EQ(foto.Tipo, TImagen::Bitmap);
}

TEST(Imagen, AGraphicThatCannotBeWrittenGivesTheEmptyText) {
    TImagen foto;
    foto.Texto = QStringLiteral("anterior");
    foto.Picture.setGraphic(platform::GraphicClass::Metafile, Muestra());
    EXPECT_EQ(foto.ConvierteBitmapTexto(), QString());
    EXPECT_EQ(foto.Tipo, TImagen::Metafile);
}

TEST(Imagen, AsignaCopiesPictureAndKindButNotTheText) {
    TImagen origen;
    origen.Picture.setGraphic(platform::GraphicClass::Bitmap, Muestra());
    origen.ConvierteBitmapTexto();

    TImagen destino;
    destino.Texto = QStringLiteral("propio");
    destino.Asigna(origen);
    origen.Picture.clear();
    EXPECT_EQ(destino.Tipo, TImagen::Bitmap);
    EXPECT_EQ(destino.Texto, QStringLiteral("propio"));
    EXPECT_EQ(destino.Picture.image(), Muestra());

    destino.Asigna(origen);
    EXPECT_FALSE(destino.Picture.hasGraphic());
}

} // namespace
