/*
 * Builds the photo window in code: a picture view above a bottom bar that holds three buttons of
 * one size, laid out again by ColocaControles on every resize. The window opens on the relation's
 * stored photo. Pegar only changes what is on show, and nothing reaches the new picture until
 * Aceptar writes the shown image into it as a bitmap.
 */
#include "wizard/FotoF.h"

#include "platform/PictureView.h"
#include "wizard/CasaCapitulo.h"
#include "wizard/Imagen.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// The bar is 41 pixels high, so a 25-pixel button set 8 pixels from its top leaves 8 pixels below
// it as well.
constexpr int kAltoPanel = 41;
constexpr QSize kBoton(75, 25);
constexpr int kArribaBoton = 8;
constexpr int kIzquierdaPegar = 24;
// "Cancelar" and "Aceptar" keep their distance from the right edge as the window grows.
constexpr int kDerechaCancelar = 538 - 327;
// At the starting width of 538, Cancelar stands at x 327 and Aceptar at 439; Aceptar's right edge
// at 514 leaves the same 24 pixels as Pegar's left margin. At a width of 800 they move to 589 and
// 701.
constexpr int kDerechaAceptar = 538 - 439;

} // namespace

TFotoFormulario::TFotoFormulario(TCasaCapitulo& casa, TImagen& imagenNueva, QWidget* owner)
    : QDialog(owner), Casa(casa), ImagenNueva(imagenNueva) {
    setModal(true);
    QFont fuente(QStringLiteral("Tahoma"));
    fuente.setPixelSize(11);
    setFont(fuente);
    ImagenControl = new platform::PictureView(this);
    Panel1 = new QWidget(this);
    PegarButton = new QPushButton(QStringLiteral("Pegar"), Panel1);
    CancelarButton = new QPushButton(QStringLiteral("Cancelar"), Panel1);
    AceptarButton = new QPushButton(QStringLiteral("Aceptar"), Panel1);
    for (QPushButton* boton : {PegarButton, CancelarButton, AceptarButton}) {
        boton->setFixedSize(kBoton);
        // With auto-default off, no button becomes the default button when it takes focus.
        boton->setAutoDefault(false);
    }
    connect(PegarButton, &QPushButton::clicked, this, &TFotoFormulario::PegarButtonClick);
    connect(CancelarButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(AceptarButton, &QPushButton::clicked, this, &TFotoFormulario::AceptarButtonClick);
    resize(538, 382);
    ColocaControles();
    // The window is centred on the primary screen's free area; with no screen it stays where Qt
    // placed it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    FormCreate();
}

void TFotoFormulario::FormCreate() {
    setWindowTitle(QStringLiteral("Foto/Imagen"));
    // The window opens on the relation's own photo, not on the new picture.
    ImagenControl->setImage(Casa.Imagen.Picture.image());
}

void TFotoFormulario::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The base class handles the resize first, then the controls are placed again for the new
    // width and height.
    ColocaControles();
}

void TFotoFormulario::ColocaControles() {
    ImagenControl->setGeometry(0, 0, width(), height() - kAltoPanel);
    Panel1->setGeometry(0, height() - kAltoPanel, width(), kAltoPanel);
    PegarButton->move(kIzquierdaPegar, kArribaBoton);
    CancelarButton->move(width() - kDerechaCancelar, kArribaBoton);
    AceptarButton->move(width() - kDerechaAceptar, kArribaBoton);
}

void TFotoFormulario::PegarButtonClick() {
    ImagenControl->setImage(ImagenNueva.Picture.image());
}

void TFotoFormulario::AceptarButtonClick() {
    // The shown image is the relation's photo unless Pegar was pressed, so Aceptar without Pegar
    // copies the old photo into the new picture.
    ImagenNueva.Picture.setGraphic(platform::GraphicClass::Bitmap, ImagenControl->image());
    accept();
}
