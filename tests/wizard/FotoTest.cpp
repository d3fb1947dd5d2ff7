#include "platform/PictureView.h"
#include "tests/wizard/MedicionesDePrueba.h"
#include "wizard/FotoF.h"

namespace {

const QRgb kAzul = qRgb(0, 0, 255);

// Row 1 shows a relation whose photo is a small blue picture, row 2 one without a photo; the
// viewer's view is 600 x 400, larger than the photo window.
class Foto : public MedicionesDePrueba {
protected:
    Foto() {
        SinRelaciones();
        Relacion("L1").Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap,
                                                 RejillasDePrueba::Foto(kAzul));
        Relacion("L2");
        Muestra();
        modelo.viewRect = {0, 0, 599, 399};
    }

    // Presses the photo window's buttons of these captions in order; the picture it shows after
    // each press goes to `vistas`.
    void Pulsa(const QStringList& botones) {
        mensajes.dialogAction = [this, botones](QDialog& dialogo) {
            auto& foto = dynamic_cast<TFotoFormulario&>(dialogo);
            vistas.append(foto.ImagenControl->image());
            for (const QString& boton : botones) {
                for (QPushButton* candidato : {foto.PegarButton, foto.CancelarButton, foto.AceptarButton}) {
                    if (candidato->text() == boton)
                        candidato->click();
                }
                vistas.append(foto.ImagenControl->image());
            }
        };
    }

    // A picture as size and its first pixel, or "nada" for none.
    static QString Describe(const QImage& imagen) {
        if (imagen.isNull())
            return QStringLiteral("nada");
        return QStringLiteral("%1x%2 %3")
            .arg(imagen.width())
            .arg(imagen.height())
            .arg(imagen.pixel(0, 0), 0, 16);
    }

    QList<QImage> vistas;
};

TEST_F(Foto, TheWindowHasItsSizeCaptionAndButtonsAndKeepsThePictureProportional) {
    mensajes.dialogAction = [](QDialog& dialogo) {
        auto& foto = dynamic_cast<TFotoFormulario&>(dialogo);
        EXPECT_EQ(foto.windowTitle(), QStringLiteral("Foto/Imagen"));
        EXPECT_TRUE(foto.isModal());
        EXPECT_EQ(foto.size(), QSize(538, 382));
        EXPECT_EQ(foto.ImagenControl->geometry(), QRect(0, 0, 538, 341));
        EXPECT_EQ(foto.Panel1->geometry(), QRect(0, 341, 538, 41));
        EXPECT_EQ(foto.PegarButton->geometry(), QRect(24, 8, 75, 25));
        EXPECT_EQ(foto.CancelarButton->geometry(), QRect(327, 8, 75, 25));
        EXPECT_EQ(foto.AceptarButton->geometry(), QRect(439, 8, 75, 25));

        // Enlarged, the picture grows with the control, its proportions kept, and the right-hand
        // buttons keep their distance from the right edge.
        foto.PegarButton->click();
        foto.show();
        foto.resize(800, 600);
        EXPECT_EQ(foto.ImagenControl->geometry(), QRect(0, 0, 800, 559));
        EXPECT_EQ(foto.ImagenControl->pictureRect(), QRect(0, 13, 800, 533));
        EXPECT_EQ(foto.PegarButton->pos(), QPoint(24, 8));
        EXPECT_EQ(foto.CancelarButton->pos(), QPoint(589, 8));
        EXPECT_EQ(foto.AceptarButton->pos(), QPoint(701, 8));
        foto.CancelarButton->click();
    };
    ASSERT_TRUE(griddriver::pressButton(Rejilla(), ColFoto, 1));
    EXPECT_EQ(mensajes.dialogsRun, QStringList{QStringLiteral("Foto/Imagen")});
}

struct CasoFoto {
    const char* caso;
    int fila;
    QStringList botones;
    QStringList vistas; // what the window shows at opening and after each press
    QString foto;       // the relation's photo afterwards
};

// The window opens on the relation's photo; "Pegar" shows the screenshot taken before it opened,
// as often as it is pressed; "Aceptar" gives the relation what the window shows, at its own
// size; anything else leaves the photo as it was.
TEST_F(Foto, ThePhotoIsWhatTheWindowShowsWhenItIsAccepted) {
    const QString azul = Describe(RejillasDePrueba::Foto(kAzul));
    const QString captura = QStringLiteral("600x400 ff000000");
    const QString pegar = QStringLiteral("Pegar");
    const QString aceptar = QStringLiteral("Aceptar");
    const QString cancelar = QStringLiteral("Cancelar");
    const CasoFoto casos[] = {
        {"paste, accept", 1, {pegar, aceptar}, {azul, captura, captura}, captura},
        {"paste, cancel", 1, {pegar, cancelar}, {azul, captura, captura}, azul},
        {"paste twice, accept", 1, {pegar, pegar, aceptar}, {azul, captura, captura, captura}, captura},
        {"accept without paste", 1, {aceptar}, {azul, azul}, azul},
        {"closed by its box", 1, {}, {azul}, azul},
        {"no photo yet, accept",
         2,
         {aceptar},
         {QStringLiteral("nada"), QStringLiteral("nada")},
         QStringLiteral("nada")},
    };
    for (const CasoFoto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TCasaCapitulo& casa = Casa(caso.fila - 1);
        casa.Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap,
                                       caso.fila == 1 ? RejillasDePrueba::Foto(kAzul) : QImage());
        casa.Imagen.Tipo = TImagen::Ninguno;
        const QString texto = Celda(ColFotoTexto, caso.fila);
        vistas.clear();
        Pulsa(caso.botones);
        ASSERT_TRUE(griddriver::pressButton(Rejilla(), ColFoto, caso.fila));

        QStringList vistos;
        for (const QImage& vista : std::as_const(vistas))
            vistos.append(Describe(vista));
        EXPECT_EQ(vistos, caso.vistas);
        EXPECT_EQ(Describe(casa.Imagen.Picture.image()), caso.foto);
        EXPECT_TRUE(casa.Imagen.Picture.hasGraphic());
        EXPECT_EQ(casa.Imagen.Tipo, caso.botones.endsWith(aceptar) ? TImagen::Bitmap : TImagen::Ninguno);
        EXPECT_EQ(Celda(ColFotoTexto, caso.fila), texto) << "the grid's text form waits for the next fill";
    }
}

// The screenshot is taken once the row is current, so it shows the row's elements.
TEST_F(Foto, ThePhotoButtonShowsTheRowsElementsBeforeTheScreenshot) {
    Pulsa({QStringLiteral("Cancelar")});
    modelo.calls.clear();
    ASSERT_TRUE(griddriver::pressButton(Rejilla(), ColFoto, 2));
    QList<QByteArray> llamadas;
    for (const testviewer::Call& llamada : modelo.calls)
        llamadas.append(llamada.function);
    const qsizetype marca = llamadas.lastIndexOf("invalidate");
    ASSERT_GE(marca, 0);
    EXPECT_GT(llamadas.indexOf("render_screenshot"), marca);
}

// "Saca foto" of page 0, never shown, takes the photo of row 1; a capture that fails leaves an
// empty picture to paste.
TEST_F(Foto, SacaFotoTakesThePhotoOfRowOneEvenWhenTheCaptureFails) {
    modelo.screenshotFails = true;
    Pulsa({QStringLiteral("Pegar"), QStringLiteral("Aceptar")});
    asistente->SacaFotoButton->click();
    EXPECT_EQ(Describe(Casa(0).Imagen.Picture.image()), QStringLiteral("nada"));
    EXPECT_TRUE(Casa(0).Imagen.Picture.hasGraphic());
    EXPECT_EQ(mensajes.dialogsRun.size(), 1);
}

} // namespace
