#include "wizard/CeldasRejilla.h"
#include "wizard/ColumnasRejilla.h"
#include "wizard/ConfiguracionRejillas.h"
#include "wizard/MensurixWizard.h"

#include <QBoxLayout>

// Page 6's table as far as the layout file needs it: its columns and their widths.
void TMensurix_Wizard_Formulario::CreaRejillaInformes() {
    RejillaInformes = new platform::Grid(ColumnasInformes, RejillaTabSheet);
    DaAnchosIniciales(*RejillaInformes);
    AjustaAnchoMinimo(*RejillaInformes);
    static_cast<QBoxLayout*>(RejillaTabSheet->layout())->addWidget(RejillaInformes, 1);
}
