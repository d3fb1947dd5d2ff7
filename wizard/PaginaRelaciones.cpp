/*
 * Builds page 3, the relation page, inside TabSheet3's vertical layout: an undo toolbar on top,
 * the relation grid in the middle taking the spare height, and a bottom bar of view filters and
 * import and export buttons. CreaPaginaRelaciones calls CreaBarraRelaciones to make that bar
 * before adding it. Every slot runs through Protegido. After each import the grid is rewritten
 * from the document and the view filter is applied again, because rewriting the grid shows every
 * row. Export works the other way: it reads the grid back into the document, then writes the work
 * file.
 */
#include "budget/Mensajes.h"
#include "platform/RadioGroup.h"
#include "platform/StringList.h"
#include "wizard/CeldasRejilla.h"
#include "wizard/MensurixWizard.h"
#include "wizard/Protegido.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Fixed height of the undo toolbar, so the grid below gets all the height that changes.
constexpr int kAltoBarraHerramientas = 41;
// Fixed height of the bottom bar that holds the filters and the import and export buttons.
constexpr int kAltoBarraInferior = 52;
// Starting widths of the relation grid, column by column; the layout file may replace them.
constexpr int kAnchosCasar[TotalColumnas] = {32, 230, 230, 68, 40, 50, 50, 50, 40, 68,
                                             68, 68,  68,  68, 68, 68, 68, 68, 68, 68};

} // namespace

// TabSheet3 must already hold a QVBoxLayout; the cast is not checked, and any other layout type
// would break the inserts below.
void TMensurix_Wizard_Formulario::CreaPaginaRelaciones() {
    auto* pagina = static_cast<QVBoxLayout*>(TabSheet3->layout());
    ToolBar1 = new QToolBar(TabSheet3);
    ToolBar1->setFixedHeight(kAltoBarraHerramientas);
    // The action is owned by the form, not the toolbar, so UndoActionExecute and
    // PrincipalActionListUpdate can reach it as a member.
    UndoAction = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Deshacer"), this);
    ToolBar1->addAction(UndoAction);
    connect(UndoAction, &QAction::triggered, this,
            Protegido(this, &TMensurix_Wizard_Formulario::UndoActionExecute));
    // Inserted at index 0, so the toolbar sits above the grid and bottom bar that are added after
    // it.
    pagina->insertWidget(0, ToolBar1);

    // The grid has TotalColumnas columns, the same count as kAnchosCasar, so the width loop stays
    // in range.
    Rejilla_Casar = new platform::Grid(TotalColumnas, TabSheet3);
    for (int columna = 0; columna < TotalColumnas; ++columna)
        Rejilla_Casar->setColumnWidth(columna, kAnchosCasar[columna]);
    // The cells are set up first; the read-only rule then decides which of those cells the user
    // may edit.
    ConfiguraCeldas(*Rejilla_Casar);
    Rejilla_Casar->setReadOnlyRule(SoloLecturaCasar);
    // The menu's actions are cleared and rebuilt by RejillaPopupMenuPopup each time it is about to
    // show.
    RejillaPopupMenu = new QMenu(this);
    Rejilla_Casar->setContextMenu(RejillaPopupMenu);
    connect(RejillaPopupMenu, &QMenu::aboutToShow, this,
            Protegido(this, &TMensurix_Wizard_Formulario::RejillaPopupMenuPopup));
    // A click records the column and row that the context menu and row drags work on.
    connect(Rejilla_Casar, &platform::Grid::cellClicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::Rejilla_CasarCellClick));
    connect(Rejilla_Casar, &platform::Grid::rowDragged, this,
            Protegido(this, &TMensurix_Wizard_Formulario::Rejilla_CasarRowDragged));
    // A stretch of 1 gives the grid all the height the fixed toolbar and bar leave.
    pagina->addWidget(Rejilla_Casar, 1);
    // This must run before the next line: PanelCasar is only created inside it.
    CreaBarraRelaciones();
    pagina->addWidget(PanelCasar);
}

void TMensurix_Wizard_Formulario::CreaBarraRelaciones() {
    PanelCasar = new QWidget(TabSheet3);
    PanelCasar->setFixedHeight(kAltoBarraInferior);
    CapitulosRadioGroup = new platform::RadioGroup(
        QStringLiteral("Ver"),
        {QStringLiteral("Todos"), QStringLiteral("Coincidentes"), QStringLiteral("No coincidentes")},
        PanelCasar);
    CapitulosRadioGroup->setItemIndex(0);
    OcultarAnuladosCheckBox = new QCheckBox(QStringLiteral("Ocultar anulados"), PanelCasar);
    AnularDesanularTodosCheckBox = new QCheckBox(QStringLiteral("Anular/Desanular todos"), PanelCasar);
    ImportaTXTButton = new QPushButton(QStringLiteral("Importa txt"), PanelCasar);
    ImportaButtonButton = new QPushButton(QStringLiteral("Importa"), PanelCasar);
    ExportaButton = new QPushButton(QStringLiteral("Exporta"), PanelCasar);

    // One wrapped slot is shared by the view choice and the hide-annulled box; both run the filter
    // again over every row.
    const auto filtro = Protegido(this, &TMensurix_Wizard_Formulario::GestionarBotonesCasarDatos);
    connect(CapitulosRadioGroup, &platform::RadioGroup::clicked, this, filtro);
    connect(OcultarAnuladosCheckBox, &QCheckBox::clicked, this, filtro);
    // Annul or un-annul every row, hidden ones included, following the box's new state.
    connect(AnularDesanularTodosCheckBox, &QCheckBox::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::AnularDesanularTodosCheckBoxClick));
    connect(ImportaTXTButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::ImportaTXTButtonClick));
    connect(ImportaButtonButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::ImportaButtonButtonClick));
    connect(ExportaButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::ExportaButtonClick));

    auto* barra = new QHBoxLayout(PanelCasar);
    barra->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(CapitulosRadioGroup);
    barra->addWidget(OcultarAnuladosCheckBox);
    barra->addWidget(AnularDesanularTodosCheckBox);
    // The stretch pushes the three buttons to the right edge of the bar.
    barra->addStretch();
    barra->addWidget(ImportaTXTButton);
    barra->addWidget(ImportaButtonButton);
    barra->addWidget(ExportaButton);
}

// The developer's buttons, never shown: they read and write files of a fixed name in the user's
// temporary folder.
void TMensurix_Wizard_Formulario::ImportaTXTButtonClick() {
    platform::StringList lineasBC3, lineasIFC;
    lineasBC3.loadFromFile(NombreTemporal(QStringLiteral("l1.txt")));
    lineasIFC.loadFromFile(NombreTemporal(QStringLiteral("l2.txt")));
    EstructuraCompleta->TodosCasaCapitulo.ImportaTXT(lineasBC3.lines(), lineasIFC.lines(),
                                                     EstructuraCompleta->NombresPropiedades);
    // Rewriting the grid shows every row, so the next call hides again what the current filter
    // excludes.
    Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
    GestionarBotonesCasarDatos();
}

void TMensurix_Wizard_Formulario::ImportaButtonButtonClick() {
    // Replaces the document's relations with those read from that work file, then shows them the
    // same way as the text import.
    EstructuraCompleta->LeeEstructuraCompletaCasaCapituloFIE(
        NombreTemporal(QStringLiteral("CIMENTACIONES.FIE")));
    Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
    GestionarBotonesCasarDatos();
}

void TMensurix_Wizard_Formulario::ExportaButtonClick() {
    // The grid is read back into the document first, so edits made in the grid reach the written
    // file.
    Pasa_Rejilla_TodosCasaCapitulo();
    GrabaFicheroFIE();
}
