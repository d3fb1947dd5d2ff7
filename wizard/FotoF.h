#pragma once

#include <QDialog>

class QPushButton;
class TCasaCapitulo;
class TImagen;
namespace platform {
class PictureView;
}

// The photo window: shows a relation's photo; "Pegar" puts the picture just taken in its place,
// "Aceptar" hands the picture on show, at its own size, to that new picture and closes with OK;
// "Cancelar" and the close box change nothing. The caller stores the picture in the relation.
class TFotoFormulario final : public QDialog {
    Q_OBJECT

public:
    // Neither the relation nor the new picture is owned; both must outlive the window.
    TFotoFormulario(TCasaCapitulo& casa, TImagen& imagenNueva, QWidget* owner);

    platform::PictureView* ImagenControl;
    QWidget* Panel1;
    QPushButton* PegarButton;
    QPushButton* CancelarButton;
    QPushButton* AceptarButton;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    // The picture fills the window above the bottom bar; the buttons stand in the bar.
    void ColocaControles();
    void PegarButtonClick();
    void AceptarButtonClick();

    TCasaCapitulo& Casa;
    TImagen& ImagenNueva;
};
