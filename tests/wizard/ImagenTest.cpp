#include "wizard/Imagen.h"

#include "tests/support/QtPrinters.h"

#include <QColor>
#include <functional>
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

// A photo's text form runs to megabytes: it is made once for each content of the picture, and a
// copy of the photo shares it with the pixels.
TEST(Imagen, TheTextOfAPictureIsMadeOnceAndACopySharesIt) {
    TImagen foto;
    foto.Picture.setGraphic(platform::GraphicClass::Bitmap, Muestra());
    const QString texto = foto.ConvierteBitmapTexto();
    EXPECT_EQ(foto.ConvierteBitmapTexto().constData(), texto.constData()) << "made anew";

    TImagen copia;
    copia.Asigna(foto);
    EXPECT_EQ(copia.Picture.image().cacheKey(), foto.Picture.image().cacheKey()) << "pixels copied";
    EXPECT_EQ(copia.ConvierteBitmapTexto().constData(), texto.constData());

    QImage otra = Muestra();
    otra.setPixelColor(0, 0, Qt::white);
    copia.Picture.setGraphic(platform::GraphicClass::Bitmap, otra);
    TImagen nueva;
    nueva.Picture.setGraphic(platform::GraphicClass::Bitmap, otra);
    EXPECT_EQ(copia.ConvierteBitmapTexto(), nueva.ConvierteBitmapTexto()) << "a changed picture, an old text";
    EXPECT_EQ(foto.ConvierteBitmapTexto(), texto);
    copia.Picture.setGraphic(platform::GraphicClass::Png, otra);
    EXPECT_TRUE(copia.ConvierteBitmapTexto().startsWith(QStringLiteral("iVBOR"))) << "a PNG's text";
}

// The grid keeps, beside a photo's text, the bitmap that the text reads back as, and a read back
// takes it instead of decoding the text: it must be that very bitmap, and its text that very
// text, whatever the picture's format. A BMP file keeps no alpha and three bytes a pixel, so
// that a picture of another format reads back as another picture.
TEST(Imagen, WhatATextIsKeptAsIsWhatItReadsBackAs) {
    const QImage::Format formatos[] = {
        QImage::Format_RGB32,  QImage::Format_ARGB32,     QImage::Format_ARGB32_Premultiplied,
        QImage::Format_BGR888, QImage::Format_RGB888,     QImage::Format_Indexed8,
        QImage::Format_Mono,   QImage::Format_Grayscale8, QImage::Format_RGB16,
    };
    QImage muestra = Muestra().convertToFormat(QImage::Format_ARGB32);
    muestra.setPixelColor(1, 1, QColor(10, 20, 30, 40));
    for (const QImage::Format formato : formatos) {
        TImagen foto;
        foto.Picture.setGraphic(platform::GraphicClass::Bitmap, muestra.convertToFormat(formato));
        const TImagen::TTextoBitmap forma = foto.DaTextoBitmap();
        EXPECT_EQ(forma.Texto, foto.ConvierteBitmapTexto()) << formato;

        TImagen leida;
        ASSERT_TRUE(leida.ConvierteTextoBitmap(TImagen::Bitmap, forma.Texto)) << formato;
        EXPECT_EQ(forma.Bitmap, leida.Picture.image()) << formato;
        EXPECT_EQ(forma.Bitmap.format(), leida.Picture.image().format()) << formato;

        TImagen tomada;
        tomada.AsignaBitmapLeido(forma.Texto, forma.Bitmap);
        EXPECT_EQ(tomada.Tipo, TImagen::Bitmap);
        EXPECT_EQ(tomada.ConvierteBitmapTexto(), forma.Texto) << formato;
        EXPECT_EQ(tomada.Picture.image(), leida.Picture.image()) << formato;
        TImagen reescrita;
        reescrita.Picture.setGraphic(platform::GraphicClass::Bitmap, leida.Picture.image());
        EXPECT_EQ(reescrita.ConvierteBitmapTexto(), forma.Texto)
            << "a text read and written again, " << formato;
    }
}

// A text read from a work file is the photo's own text form only when this system would write the
// picture so: a BMP file from another program is written anew.
TEST(Imagen, AReadTextIsKeptOnlyWhenThePictureWritesItAgain) {
    TImagen propia;
    propia.Picture.setGraphic(platform::GraphicClass::Bitmap, Muestra());
    const QString texto = propia.ConvierteBitmapTexto();
    QByteArray bytes = QByteArray::fromBase64(texto.toLatin1());
    bytes[6] = 'x'; // a reserved field of the file header, which readers pass over
    const QString ajeno = QString::fromLatin1(bytes.toBase64());

    TImagen leida;
    ASSERT_TRUE(leida.ConvierteTextoBitmap(TImagen::Bitmap, texto));
    EXPECT_EQ(leida.ConvierteBitmapTexto().constData(), texto.constData()) << "written anew";
    TImagen deOtro;
    ASSERT_TRUE(deOtro.ConvierteTextoBitmap(TImagen::Bitmap, ajeno));
    EXPECT_EQ(deOtro.ConvierteBitmapTexto(), texto);
}

// A damaged photo of a work file must not be lost on the next save: its text is kept as it was
// read, travels with every copy of the photo, and gives way only to a picture.
TEST(Imagen, ATextThatReadsAsNoPictureIsKeptUntilAPictureTakesItsPlace) {
    TImagen buena;
    buena.Picture.setGraphic(platform::GraphicClass::Bitmap, Muestra());
    const QString textoBueno = buena.ConvierteBitmapTexto();
    const QString danado = QStringLiteral("QUFa") + textoBueno.mid(4); // "BM" made "AA"

    TImagen foto;
    EXPECT_FALSE(foto.LeeTextoFoto(danado));
    EXPECT_TRUE(foto.EsIlegible());
    EXPECT_FALSE(foto.Picture.hasGraphic());
    EXPECT_EQ(foto.Tipo, TImagen::Ninguno);
    EXPECT_EQ(foto.DaTextoBitmap().Texto, danado);
    EXPECT_TRUE(foto.DaTextoBitmap().Bitmap.isNull());
    EXPECT_EQ(foto.ConvierteBitmapTexto(), danado);

    TImagen copia;
    copia.Asigna(foto);
    EXPECT_TRUE(copia.EsIlegible());
    EXPECT_EQ(copia.DaTextoBitmap().Texto, danado);
    EXPECT_TRUE(copia.MismaImagen(foto));
    TImagen otra;
    otra.LeeTextoFoto(danado.left(danado.size() - 4));
    EXPECT_FALSE(otra.MismaImagen(foto)) << "another damaged text";

    struct Caso {
        const char* como;
        std::function<void(TImagen&)> cambia;
    };
    const Caso casos[] = {
        {"a screenshot put in",
         [](TImagen& f) { f.Picture.setGraphic(platform::GraphicClass::Bitmap, Muestra()); }},
        {"a photo assigned", [&](TImagen& f) { f.Asigna(buena); }},
        {"a text that reads", [&](TImagen& f) { EXPECT_TRUE(f.LeeTextoFoto(textoBueno)); }},
    };
    for (const Caso& caso : casos) {
        TImagen cambiada;
        cambiada.Asigna(foto);
        caso.cambia(cambiada);
        EXPECT_FALSE(cambiada.EsIlegible()) << caso.como;
        EXPECT_EQ(cambiada.DaTextoBitmap().Texto, textoBueno) << caso.como;
    }
    TImagen vaciada;
    vaciada.Asigna(foto);
    EXPECT_TRUE(vaciada.LeeTextoFoto(QString())) << "a grid row without a photo";
    EXPECT_FALSE(vaciada.EsIlegible());
    EXPECT_EQ(vaciada.DaTextoBitmap().Texto, QString());
}

} // namespace
