#pragma once

#include "viewer/ViewerApi.h"
#include "wizard/ColumnasRejilla.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
namespace platform {
class Grid;
class KeyValueFile;
class RadioGroup;
} // namespace platform

// The wizard window: seven pages over a bottom bar with the spinner, the progress bar, "Anterior",
// "Siguiente" and the version. The controls keep the names the pages and the plug-in refer to.
class TMensurix_Wizard_Formulario final : public QWidget {
    Q_OBJECT

public:
    // Built hidden; `plugin` goes first to every viewer call the wizard makes.
    explicit TMensurix_Wizard_Formulario(viewer::PluginHandle plugin, QWidget* owner = nullptr);
    ~TMensurix_Wizard_Formulario() override;

    // Gives the wizard to `window` as its owner. The wizard stays a top-level window of its own,
    // never a child drawn inside the owner.
    void AsignaPropietario(QWidget* window);

    // The page-0 check: true when a budget file is known.
    bool PaginaDefinicionFicheros();

    // The bottom bar.
    QWidget* Panel1;
    QWidget* Panel13;
    QLabel* Beat;
    QWidget* Panel14;
    QProgressBar* TMSFNCProgressBar;
    QPushButton* AnteriorButton;
    QPushButton* SiguienteButton;
    QLabel* VersionLabel;

    // The pages, in order.
    QTabWidget* PrincipalPageControl;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* GraficasTabSheet;
    QWidget* RejillaTabSheet;

    QTimer* Timer1;

private:
    void CreaMarco();
    void CreaPaginas();
    QWidget* CreaPagina(const QString& titulo);
    void FormCreate();
    void Timer1Timer();

    viewer::PluginHandle Pid = nullptr;
    QString NombreFicheroFIE;
    QString NombreFicheroBC3;
    QString NombreFicheroIFC;
    int PasoGiro = 0;
    bool Ocupado = false;

    // Page 2 (relation grid), page 3's grid, the layout file
public:
    // Header row of the shared columns, and the widths and editors of the mode.
    void CargaCabeceras(platform::Grid& rejilla, TModoRejilla modo);
    // Fills the grid with every relation, in list order; no row is hidden after.
    void Pasa_TodosCasaCapitulo_Rejilla(platform::Grid& rejilla, TModoRejilla modo);
    // Rebuilds the relation list from the relation grid, then applies the row filter.
    void Pasa_Rejilla_TodosCasaCapitulo();
    // The row filter of "Ver" and "Ocultar anulados" on the relation grid.
    void GestionarBotonesCasarDatos();
    // Fills the measurement grid with the relations that are not annulled.
    void Pasa_TodosCasaCapitulo_Rejilla_Mediciones(platform::Grid& rejilla);
    // Copies the measurement grid's shown rows into their relations.
    void Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
    // Pushes a copy of the relation document onto the undo stack; gives the stack's size.
    int AlmacenaTemporal();
    // Puts back the newest copy of the undo stack and fills the relation grid with it.
    void UndoActionExecute();

    // "rejilla.cfg" in the user's temporary folder: the column layouts of the three grids.
    QString NombreConfiguracion() const;
    std::unique_ptr<platform::KeyValueFile> OpenIniFileInstance() const;
    void LeeConfiguracion();
    void GrabaConfiguracion();

    QToolBar* ToolBar1;
    QAction* UndoAction;
    platform::Grid* Rejilla_Casar;
    QMenu* RejillaPopupMenu;
    QWidget* PanelCasar;
    platform::RadioGroup* CapitulosRadioGroup;
    QCheckBox* OcultarAnuladosCheckBox;
    QCheckBox* AnularDesanularTodosCheckBox;
    QPushButton* ImportaTXTButton;
    QPushButton* ImportaButtonButton;
    QPushButton* ExportaButton;

    QSplitter* MedidasSplitter;
    platform::Grid* Rejilla_Mediciones;
    QWidget* PanelMedidas;
    platform::Grid* MedidasGrid;
    QWidget* PanelMediciones;
    QPushButton* RecargarMedicionesButton;
    QCheckBox* SemitransparenciaCheckBox;
    QPushButton* GrabarButton;

    platform::Grid* RejillaInformes;

    std::unique_ptr<TEstructuraCompletaCasaCapitulo> EstructuraCompleta =
        std::make_unique<TEstructuraCompletaCasaCapitulo>();
    // Newest last.
    std::vector<std::unique_ptr<TEstructuraCompletaCasaCapitulo>> PilaDeshacer;

private:
    void CreaPaginaRelaciones();
    void CreaBarraRelaciones();
    void CreaPaginaMediciones();
    void CreaRejillaInformes();
    void CargaCabecerasMedidas();
    void OcultaControlesRejillas();
    // The relation that a row shows, or none when the list no longer has it.
    TCasaCapitulo* DaCasaFila(const platform::Grid& rejilla, int fila) const;

    void Rejilla_CasarCellClick(int columna, int fila);
    void RejillaPopupMenuPopup();
    void PopUpClick(int filaCandidata);
    void Rejilla_CasarRowDragged(int filaOrigen, int filaDestino);
    void AnularDesanularTodosCheckBoxClick();
    void ImportaTXTButtonClick();
    void ImportaButtonButtonClick();
    void ExportaButtonClick();

    // The cell that the pop-up menu and a row drag act on: set by every press on a cell.
    int UltimaColumna = 0;
    int UltimaFila = 0;
};

// Hides the tabs of a page control, leaving its first page active: only the wizard's own
// buttons change pages.
void SetUpWizardPageControl(QTabWidget* pageControl);
