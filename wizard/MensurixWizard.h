#pragma once

#include "viewer/ViewerApi.h"
#include "wizard/ColumnasRejilla.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/LecturaFIEGuardada.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolBar;
struct TDiagramaTarta;
class TGraficaTarta;
class TImagen;
class TMedicion;
class TNodo;
class TUnidadMedicion;
namespace platform {
class FileNameEdit;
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
    // never a child drawn inside the owner, and stays above the owner's window.
    void AsignaPropietario(QWidget* window);

    // The page-0 check: finds the model file and its work file, reads the work file when there
    // is one, and gives true when a budget file is known (from the box, or else from the work
    // file). Enables "Recargar" by its result.
    bool PaginaDefinicionFicheros();
    // The page-1 check: stores the three lists and boxes into the document's property-name
    // choice; true when each level has a property or is ignored, and the work unit has one.
    bool PaginaDefinicionCapitulos();
    // Reads the relation grid back into the document.
    bool PaginaRelacionCapitulos();
    // What leaving a page forward does; true when the page may be left.
    bool GestionaPagina(int pagina);
    // "Siguiente" and "Anterior".
    void AvanzaPagina();
    void RetrocedePagina();
    // What entering page 1, 2 or 3 forward prepares.
    void PreparaPagina(int pagina);
    void PreparaCapituloSubcapitulo();
    void PreparaRelaciones();
    void PreparaMediciones();
    // Builds the relations from the budget file's work units and the model's code triples.
    void Carga_BC3_IFC(const QString& ficheroBC3);
    // The one writer of the work file. It refuses, saying so, while the work file found by the
    // last page-0 check could not be read: writing would replace relations never seen.
    bool GrabaFicheroFIE();
    // Enables the undo action exactly while there is something to undo; run whenever the undo
    // stack changes.
    void PrincipalActionListUpdate(QAction* accion);
    // Runs a handler so that no error leaves it: the error is shown, and the busy flag, the
    // page, "Siguiente" and the enabled buttons are as they were before the handler.
    void EjecutaProtegido(const std::function<void()>& manejador);

    // The bottom bar.
    QWidget* Panel1;
    QWidget* Panel13;
    QLabel* Beat;
    QWidget* Panel14;
    QProgressBar* TMSFNCProgressBar;
    QPushButton* AnteriorButton;
    QPushButton* SiguienteButton;
    QLabel* VersionLabel;

    // The pages, in order. A stack shows no tabs and answers no keys or wheel, so only the
    // wizard's buttons change pages, each through the checks and preparers of its page.
    QStackedWidget* PrincipalPageControl;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* GraficasTabSheet;
    QWidget* RejillaTabSheet;

    // Page 0.
    platform::FileNameEdit* SeleccionFicheroBC3AdvFileNameEdit;
    QLabel* FicheroIFCLabel;
    QLabel* NombreFicheroFIELabel;
    QPushButton* RecargarButton;
    QPushButton* SacaFotoButton;
    QPushButton* NumeroElementosButton;

    // Page 1.
    QComboBox* CapituloComboBox;
    QComboBox* SubCapituloComboBox;
    QComboBox* UnidadObraComboBox;
    QCheckBox* IgnorarCapituloCheckBox;
    QCheckBox* IgnorarSubCapituloCheckBox;
    QCheckBox* IgnorarUnidadObraCheckBox;

    QTimer* Timer1;

    // Page 2 (relation grid), page 3's grid, the layout file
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

    // What the pages work on; the wizard owns all of it.
    std::unique_ptr<TEstructuraCompletaCasaCapitulo> EstructuraCompleta;
    std::unique_ptr<TMedicion> Medicion;
    // Whole copies of the document for undo, the newest last.
    std::vector<std::unique_ptr<TEstructuraCompletaCasaCapitulo>> PilaDeshacer;
    // Where a screenshot is taken before it becomes a photo.
    std::unique_ptr<TImagen> ImagenTemporal;
    // Set while the wizard sets itself up and while a long operation runs, so that another
    // does not start inside it.
    bool Ocupado = false;

protected:
    // Opens the wizard whole on a screen: the first time centred on its owner's screen, later where
    // the user left it, unless that no longer lies whole on the screens.
    void showEvent(QShowEvent* event) override;

private:
    void CreaMarco();
    void CreaPaginas();
    QWidget* CreaPagina(const QString& titulo);
    void CreaPaginaFicheros();
    void CreaPaginaParametros();
    void FormCreate();
    void FormDestroy();
    void OcultaControlesSinUso();

    void SeleccionFicheroBC3AdvFileNameEditChange();
    void RecargarButtonClick();
    void Timer1Timer();

    void LeeFicheroTrabajo(const QString& fichero);
    void AvisaFotosIlegibles(const QString& fichero);
    bool BorraFicheroTrabajo();
    bool DaFicheroBC3();

    viewer::PluginHandle Pid = nullptr;
    QString NombreFicheroFIE;
    QString NombreFicheroBC3;
    QString NombreFicheroIFC;
    // The work file that the last page-0 check found but could not read; empty otherwise.
    QString FicheroFIEIlegible;
    // What the last reading of the work file gave, while the file stays as it was.
    TLecturaFIEGuardada LecturaFIE;
    // The photos that the last reading could not read, as they were told; empty when none.
    QString AvisoFotosIlegibles;
    int PasoGiro = 0;
    // Whether the wizard has been placed on a screen, at its first show.
    bool Colocado = false;

    // Pages 2, 3 and 6.
    void CreaPaginaRelaciones();
    void CreaBarraRelaciones();
    void CreaPaginaMediciones();
    void CreaRejillaInformes();
    void CargaCabecerasMedidas();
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

    // Pages 4 to 6: charts and the traceability table
public:
    QPushButton* IFC_vs_TotalIFCButton;
    QPushButton* NumerodeunidadesdeobramatcheadasButton;
    QPushButton* ImporteMatcheado_vs_TotalButton;
    QPushButton* PorcentajeTrazabilidadButton;
    QPushButton* InformeExcelcompletoButton;
    QPushButton* RelacionButton;
    QCheckBox* TodosCheckBox;
    // Never shown.
    QPushButton* NumeroElementosConCodigoMedicionButton;
    QPushButton* Button1;
    QPushButton* Button6;

    TGraficaTarta* TMSFNCChart1;
    QWidget* PanelGraficas;
    QPushButton* SalvarImagenButton;

    QWidget* PanelRejillaInformes;
    QPushButton* ExportaExcelBitBtn;

private:
    void CreaPaginaInformes();
    void CreaPaginaGraficas();
    // Turns to page 5 and draws the chart there.
    void MuestraGrafica(const TDiagramaTarta& diagrama);

    void IFC_vs_TotalIFCButtonClick();
    void NumerodeunidadesdeobramatcheadasButtonClick();
    void ImporteMatcheado_vs_TotalButtonClick();
    void RelacionButtonClick();
    void NumeroElementosConCodigoMedicionButtonClick();
    void Button1Click();
    void Button6Click();
    void SalvarImagenButtonClick();
    void PorcentajeTrazabilidadButtonClick();
    void ExportaExcelBitBtnClick();

    // The picture file last chosen: the next save dialog opens on it.
    QString NombreImagen;

    // Page 3: measurements and photos
public:
    // "Recargar mediciones": the model half, then the budget half, for every shown row.
    void RecargarMedicionesButtonClick();
    // Each shown row's model quantity and element count, in one pass over the model.
    void RecargaMedicionesIFC(QProgressBar& barra);
    // Reads the budget file again; each shown row's budget quantity, unit count and price.
    void RecargaMedicionesBC3();
    // The viewer's measurement into the row's "M Usu"; a measurement of 0 changes nothing.
    void CopiarMediciones(int fila);
    // A screenshot offered in the photo window; accepted, it becomes the row's relation's photo.
    void SacaFoto(int fila);
    // The measurement lines of a budget node into the lines panel.
    void PasaMedicionesRejilla(const TNodo& nodo);
    void PasaUnidadMedicion_a_Rejilla(int fila, platform::Grid& rejilla, const TUnidadMedicion& linea);

private:
    void ConectaMediciones();
    void Rejilla_MedicionesSelectCell(int columna, int fila);
    void Rejilla_MedicionesCellEditDone(int columna, int fila);
    void Rejilla_MedicionesCellButtonClick(int columna, int fila);
    void GrabarButtonClick();
    void SacaFotoButtonClick();
    // The stored rows that the measurement grid shows, in order.
    QList<int> DaFilasMostradas() const;

    // The workbook report
    // Asks for the report's name and writes it there; opens it once it is saved.
    void InformeExcelcompletoButtonClick();
    // The report file last chosen: the next save dialog opens on it.
    QString NombreInforme;
};

// Leaves the first page of the page control active. The control has no tabs to hide.
void SetUpWizardPageControl(QStackedWidget* pageControl);
