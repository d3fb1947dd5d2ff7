// What the user does on the measurement page besides reloading: choosing a row, typing a
// quantity or a density, copying the viewer's measurement, taking a photo and "Grabar".
#include "budget/Numeros.h"
#include "platform/FloatFormat.h"
#include "platform/Grid.h"
#include "platform/MessageService.h"
#include "viewer/CapturaVista.h"
#include "viewer/MedicionesModelo.h"
#include "viewer/SeleccionEntidades.h"
#include "wizard/CeldasRejilla.h"
#include "wizard/FotoF.h"
#include "wizard/MensurixWizard.h"
#include "wizard/Ocupado.h"
#include "wizard/Protegido.h"

#include <QCheckBox>
#include <QPushButton>

void TMensurix_Wizard_Formulario::ConectaMediciones() {
    connect(RecargarMedicionesButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::RecargarMedicionesButtonClick));
    connect(GrabarButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::GrabarButtonClick));
    connect(SacaFotoButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::SacaFotoButtonClick));
    connect(Rejilla_Mediciones, &platform::Grid::cellSelected, this,
            Protegido(this, &TMensurix_Wizard_Formulario::Rejilla_MedicionesSelectCell));
    connect(Rejilla_Mediciones, &platform::Grid::cellEdited, this,
            Protegido(this, &TMensurix_Wizard_Formulario::Rejilla_MedicionesCellEditDone));
    connect(Rejilla_Mediciones, &platform::Grid::cellButtonClicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::Rejilla_MedicionesCellButtonClick));
}

// Starts at row 1, so row 0 is never listed. Hidden rows are left out, and the rows keep their
// top-to-bottom order.
QList<int> TMensurix_Wizard_Formulario::DaFilasMostradas() const {
    QList<int> filas;
    for (int fila = 1; fila < Rejilla_Mediciones->rowCount(); ++fila) {
        if (!Rejilla_Mediciones->isRowHidden(fila))
            filas.append(fila);
    }
    return filas;
}

void TMensurix_Wizard_Formulario::Rejilla_MedicionesSelectCell(int /*columna*/, int fila) {
    // Returns at once while Ocupado is set. Otherwise a TOcupado built on that flag stays alive
    // for the rest of the call.
    if (Ocupado)
        return;
    const TOcupado ocupado(Ocupado);
    // A row without a relation does nothing. Otherwise every object goes see-through or hidden, as
    // the check box says, and then the relation's group is shown.
    if (const TCasaCapitulo* casa = DaCasaFila(*Rejilla_Mediciones, fila))
        MarcaEntidades(Pid, EstructuraCompleta->NombresPropiedades, casa->CasaEstructuraCapitulosIFC,
                       SemitransparenciaCheckBox->isChecked() ? viewer::SeeThrough : viewer::Hidden);
}

// The weight follows the quantity just typed, or for a density the model's quantity, whatever
// "M Usu" holds. Only a typed "M Usu" reaches the relation at once. A typed number that a
// relation cannot hold enters it as 0, and its cell shows so at once.
void TMensurix_Wizard_Formulario::Rejilla_MedicionesCellEditDone(int columna, int fila) {
    // Edits in any other column leave the weight and the relation alone.
    if (columna != ColMedicionUsuario && columna != ColDensidad)
        return;
    platform::Grid& rejilla = *Rejilla_Mediciones;
    const platform::GridUpdate actualizacion(rejilla);
    // The cell is rewritten before the reads below, so the base and the weight use the 0 as well.
    if (LeeFloatCelda(rejilla, columna, fila) == 0 && LeeRealCelda(rejilla, columna, fila) != 0)
        rejilla.setCell(columna, fila, QStringLiteral("0"));
    // For a density edit, the base is the model's quantity in that row.
    float base = LeeFloatCelda(rejilla, ColMedicionIFC, fila);
    // Example: density 7850 and "M Usu" typed as 0.2 give a base of 0.2, which is stored in the
    // relation, and a weight cell of 1570.00.
    if (columna == ColMedicionUsuario) {
        base = LeeFloatCelda(rejilla, ColMedicionUsuario, fila);
        if (TCasaCapitulo* casa = DaCasaFila(rejilla, fila))
            casa->MedicionUsuario = base;
    }
    const float peso = LeeFloatCelda(rejilla, ColDensidad, fila) * base;
    rejilla.setCell(ColPesoKg, fila, platform::formatFloat(u"0.00", peso));
}

// Button clicks in any other column are ignored.
void TMensurix_Wizard_Formulario::Rejilla_MedicionesCellButtonClick(int columna, int fila) {
    if (columna == ColFoto)
        SacaFoto(fila);
    else if (columna == ColMedir)
        CopiarMediciones(fila);
}

void TMensurix_Wizard_Formulario::CopiarMediciones(int fila) {
    // A measurement of 0 counts as no measurement, and the cell keeps its value.
    const float medida = DaMedida(Pid);
    if (medida == 0)
        return;
    const platform::GridUpdate actualizacion(*Rejilla_Mediciones);
    Rejilla_Mediciones->setNumber(ColMedicionUsuario, fila, medida,
                                  SmartDecimal(QStringLiteral("0.0##"), medida));
}

// A capture that fails leaves an empty picture to paste.
void TMensurix_Wizard_Formulario::SacaFoto(int fila) {
    // A row without a relation takes no capture.
    TCasaCapitulo* casa = DaCasaFila(*Rejilla_Mediciones, fila);
    if (casa == nullptr)
        return;
    QImage captura;
    CopiaPantallaBitmap(Pid, captura);
    // ImagenTemporal holds the capture while the dialog is open. The relation's photo changes only
    // if the dialog is accepted.
    ImagenTemporal->Picture.setGraphic(platform::GraphicClass::Bitmap, captura);
    ImagenTemporal->Tipo = TImagen::Bitmap;
    TFotoFormulario foto(*casa, *ImagenTemporal, this);
    if (platform::messages().runDialog(foto) != QDialog::Accepted)
        return;
    // When the dialog is cancelled, the relation keeps its previous photo.
    casa->Imagen.Asigna(*ImagenTemporal);
    casa->Imagen.Tipo = TImagen::Bitmap;
}

void TMensurix_Wizard_Formulario::SacaFotoButtonClick() {
    // The toolbar button always acts on grid row 1.
    SacaFoto(1);
}

void TMensurix_Wizard_Formulario::GrabarButtonClick() {
    // Order matters: the typed values go into the relations first, then the matching grid is
    // rebuilt from them, and then the file is written.
    Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
    Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
    GrabaFicheroFIE();
}
