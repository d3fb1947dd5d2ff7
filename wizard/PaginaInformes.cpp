// Pages 4 and 5: the report buttons, and the chart they draw with its "Grabar imagen".
#include "platform/MessageService.h"
#include "platform/PictureFile.h"
#include "viewer/ConsultasArbol.h"
#include "wizard/GraficaTarta.h"
#include "wizard/GraficasTarta.h"
#include "wizard/MensurixWizard.h"
#include "wizard/Protegido.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Every report button gets this size; AjustaTexto measures captions against its 241-pixel width.
const QSize TamanoBoton(241, 41);
constexpr int AltoBarraGraficas = 52;
constexpr int MargenTexto = 12;
// Shrinking stops at this pixel size, so a very long caption can still be wider than its button.
constexpr int PixelesMinimos = 8;

// Where the window's font is wider than the one the buttons were sized for, a caption gets a
// smaller font rather than losing its ends.
void AjustaTexto(QPushButton& boton) {
    // Example: a caption 240 pixels wide plus the 12-pixel margin is 252, more than 241, so the
    // size drops one pixel at a time until the text fits or reaches 8.
    QFont fuente = boton.font();
    while (fuente.pixelSize() > PixelesMinimos &&
           QFontMetrics(fuente).horizontalAdvance(boton.text()) + MargenTexto > boton.width())
        fuente.setPixelSize(fuente.pixelSize() - 1);
    boton.setFont(fuente);
}

} // namespace

void TMensurix_Wizard_Formulario::CreaPaginaInformes() {
    using Manejador = void (TMensurix_Wizard_Formulario::*)();
    // One row of the table below: the member that receives the button, its caption, its top-left
    // corner and its click handler.
    struct Boton {
        QPushButton* TMensurix_Wizard_Formulario::*campo;
        QString texto;
        QPoint posicion;
        Manejador manejador;
    };
    // Each entry makes one button on TabSheet5; the last three are hidden just after the loop.
    const Boton botones[] = {
        {&TMensurix_Wizard_Formulario::IFC_vs_TotalIFCButton,
         QStringLiteral("Número de elementos matcheados vs total (1)"),
         {48, 145},
         &TMensurix_Wizard_Formulario::IFC_vs_TotalIFCButtonClick},
        {&TMensurix_Wizard_Formulario::NumerodeunidadesdeobramatcheadasButton,
         QStringLiteral("Numero de unidades de obra “matcheadas” (2)"),
         {48, 201},
         &TMensurix_Wizard_Formulario::NumerodeunidadesdeobramatcheadasButtonClick},
        {&TMensurix_Wizard_Formulario::ImporteMatcheado_vs_TotalButton,
         QStringLiteral("Importe “matcheado” vs Total (3)"),
         {48, 256},
         &TMensurix_Wizard_Formulario::ImporteMatcheado_vs_TotalButtonClick},
        {&TMensurix_Wizard_Formulario::PorcentajeTrazabilidadButton,
         QStringLiteral("Porcentaje de trazabilidad (4/5)"),
         {528, 145},
         &TMensurix_Wizard_Formulario::PorcentajeTrazabilidadButtonClick},
        {&TMensurix_Wizard_Formulario::InformeExcelcompletoButton,
         QStringLiteral("Informe Excel completo"),
         {528, 201},
         &TMensurix_Wizard_Formulario::InformeExcelcompletoButtonClick},
        {&TMensurix_Wizard_Formulario::RelacionButton,
         QStringLiteral("Relaciones (*)"),
         {600, 396},
         &TMensurix_Wizard_Formulario::RelacionButtonClick},
        {&TMensurix_Wizard_Formulario::NumeroElementosConCodigoMedicionButton,
         QStringLiteral("Número elementos con código de medición"),
         {320, 353},
         &TMensurix_Wizard_Formulario::NumeroElementosConCodigoMedicionButtonClick},
        {&TMensurix_Wizard_Formulario::Button1,
         QStringLiteral("Elementos 'matcheados' sobre IFC"),
         {320, 400},
         &TMensurix_Wizard_Formulario::Button1Click},
        {&TMensurix_Wizard_Formulario::Button6,
         QStringLiteral("Elementos 'matcheados' sobre BC3"),
         {320, 306},
         &TMensurix_Wizard_Formulario::Button6Click},
    };
    for (const Boton& boton : botones) {
        QPushButton* creado = new QPushButton(boton.texto, TabSheet5);
        creado->setGeometry(QRect(boton.posicion, TamanoBoton));
        // Must come after setGeometry: the fit is measured against the button's width as set
        // there.
        AjustaTexto(*creado);
        // Protegido wraps the handler, so an error in a report shows its message and the wizard
        // keeps its state.
        connect(creado, &QPushButton::clicked, this, Protegido(this, boton.manejador));
        // Stores the button in the member the entry names; the hide loop below reaches buttons
        // only through those members.
        this->*boton.campo = creado;
    }
    // Kept for the charts they draw, which no user reaches.
    for (QPushButton* oculto : {NumeroElementosConCodigoMedicionButton, Button1, Button6})
        oculto->hide();
    // The page-0 button made in CreaPaginaFicheros opens the same chart as the hidden one, so that
    // page must be built first.
    connect(NumeroElementosButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::NumeroElementosConCodigoMedicionButtonClick));

    // Read when a report is clicked, not stored: the unit-count and relation charts take its state
    // at that moment.
    TodosCheckBox = new QCheckBox(QStringLiteral("Todos"), TabSheet5);
    TodosCheckBox->setGeometry(320, 213, 97, 17);
}

// GraficasTabSheet must already hold a box layout; the cast is not checked.
void TMensurix_Wizard_Formulario::CreaPaginaGraficas() {
    TMSFNCChart1 = new TGraficaTarta(GraficasTabSheet);
    PanelGraficas = new QWidget(GraficasTabSheet);
    PanelGraficas->setFixedHeight(AltoBarraGraficas);
    SalvarImagenButton = new QPushButton(QStringLiteral("Grabar imagen"), PanelGraficas);
    SalvarImagenButton->setGeometry(32, 16, 113, 25);
    connect(SalvarImagenButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::SalvarImagenButtonClick));
    auto* pagina = static_cast<QBoxLayout*>(GraficasTabSheet->layout());
    // A stretch of 1 lets the chart take all the height the fixed 52-pixel button bar leaves.
    pagina->addWidget(TMSFNCChart1, 1);
    pagina->addWidget(PanelGraficas);
}

// Switches to the chart page first, then draws the pie from the given diagram.
void TMensurix_Wizard_Formulario::MuestraGrafica(const TDiagramaTarta& diagrama) {
    PrincipalPageControl->setCurrentWidget(GraficasTabSheet);
    TMSFNCChart1->GeneraDiagramaTarta(diagrama);
}

void TMensurix_Wizard_Formulario::IFC_vs_TotalIFCButtonClick() {
    // The total comes from the viewer for the loaded model and is set against the document's
    // matched elements.
    const std::int32_t total = DaTotalEntidadesIFC(Pid);
    MuestraGrafica(GeneraMatcheados_vs_TotalIFC(total, *EstructuraCompleta));
}

void TMensurix_Wizard_Formulario::NumerodeunidadesdeobramatcheadasButtonClick() {
    MuestraGrafica(NumerodeunidadesdeObraMatcheadas(*EstructuraCompleta, TodosCheckBox->isChecked()));
}

void TMensurix_Wizard_Formulario::ImporteMatcheado_vs_TotalButtonClick() {
    MuestraGrafica(ImporteMatcheado_vs_Total(*EstructuraCompleta));
}

void TMensurix_Wizard_Formulario::RelacionButtonClick() {
    MuestraGrafica(GeneraHistograma(TodosCheckBox->isChecked(), *EstructuraCompleta));
}

void TMensurix_Wizard_Formulario::NumeroElementosConCodigoMedicionButtonClick() {
    MuestraGrafica(NumeroElementosConCodigoMedicion(*EstructuraCompleta));
}

void TMensurix_Wizard_Formulario::Button1Click() {
    MuestraGrafica(GeneraMatcheados(TModoMatcheados::SobreIFC, *EstructuraCompleta));
}

void TMensurix_Wizard_Formulario::Button6Click() {
    MuestraGrafica(GeneraMatcheados(TModoMatcheados::SobreBC3, *EstructuraCompleta));
}

// The dialog offers JPEG, yet a name ending in ".png" or ".bmp" gets that format.
void TMensurix_Wizard_Formulario::SalvarImagenButtonClick() {
    // The dialog starts from the last name chosen, held in NombreImagen.
    const QString fichero = platform::messages().askSaveFileName(
        {QString(), QStringLiteral("JPEG  (*.jpg)|*.jpg"), QStringLiteral("jpg"), NombreImagen});
    // A cancelled dialog returns an empty name; nothing is saved and the remembered name stays.
    if (fichero.isEmpty())
        return;
    // Kept even if saving fails, so the next dialog offers the same name again.
    NombreImagen = fichero;
    // The chart's image goes to the chosen file; a failed save only shows a message that names the
    // file.
    if (!platform::savePictureFile(TMSFNCChart1->DaImagen(), fichero))
        platform::messages().showMessage(QStringLiteral("No se pudo grabar la imagen :") + fichero);
}
