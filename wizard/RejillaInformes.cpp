// Page 6: the traceability table and its "&Excel".
#include "platform/Grid.h"
#include "wizard/CeldasRejilla.h"
#include "wizard/ConfiguracionRejillas.h"
#include "wizard/MensurixWizard.h"
#include "wizard/Protegido.h"
#include "wizard/TablaTrazabilidad.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

namespace {

// Height of the bar under the table; the 32-pixel button placed at y 6 leaves 6 pixels below it.
constexpr int AltoBarraInformes = 44;

} // namespace

void TMensurix_Wizard_Formulario::CreaRejillaInformes() {
    // The steps run in order: initial widths, then minimum width, then ConfiguraRejillaInformes
    // adds the read-only and alignment rules.
    RejillaInformes = new platform::Grid(TotalColumnasInforme, RejillaTabSheet);
    DaAnchosIniciales(*RejillaInformes);
    AjustaAnchoMinimo(*RejillaInformes);
    ConfiguraRejillaInformes(*RejillaInformes);

    PanelRejillaInformes = new QWidget(RejillaTabSheet);
    PanelRejillaInformes->setFixedHeight(AltoBarraInformes);
    ExportaExcelBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                         QStringLiteral("&Excel"), PanelRejillaInformes);
    ExportaExcelBitBtn->setGeometry(8, 6, 100, 32);
    connect(ExportaExcelBitBtn, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::ExportaExcelBitBtnClick));

    // The cast requires the tab sheet's layout to be a box layout; stretch 1 gives the grid all
    // the spare height while the bar keeps its fixed one.
    auto* pagina = static_cast<QBoxLayout*>(RejillaTabSheet->layout());
    pagina->addWidget(RejillaInformes, 1);
    pagina->addWidget(PanelRejillaInformes);
}

// The table is built afresh at every press, from the document as it is now.
void TMensurix_Wizard_Formulario::PorcentajeTrazabilidadButtonClick() {
    PrincipalPageControl->setCurrentWidget(RejillaTabSheet);
    // The page is shown first; the fill then drops the rows of the previous press.
    PorcentajeTrazabilidad(*EstructuraCompleta, *RejillaInformes);
}

void TMensurix_Wizard_Formulario::ExportaExcelBitBtnClick() {
    // Reads only the grid, so it writes the table as the last press left it.
    ExportaExcel(*RejillaInformes);
}
