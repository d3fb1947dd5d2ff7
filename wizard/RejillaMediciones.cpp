/*
 * Builds the measurements page: a vertical splitter with the relations grid above and the lines
 * grid below, and a bottom bar with reload, semitransparency and save controls. The relations grid
 * is filled from the document's relations that are not annulled, and its edited figures are read
 * back into them by row. The lines grid shows one node's measurement lines and is never editable.
 * In both grids row 0 holds the headers and data starts at row 1. The signals are connected only
 * after every widget is made.
 */
#include "budget/Nodo.h"
#include "budget/Numeros.h"
#include "wizard/CeldasRejilla.h"
#include "wizard/MensurixWizard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Fixed height of the bottom bar holding the three controls.
constexpr int kAltoBarraInferior = 52;
constexpr int kColumnasMedidas = 7;
// Indexed by column; column 0 has no header, and CargaCabecerasMedidas starts at column 1.
const QString kCabecerasMedidas[kColumnasMedidas] = {
    QString(),
    QStringLiteral("Comentario"),
    QStringLiteral("Uds."),
    QStringLiteral("Largo"),
    QStringLiteral("Ancho"),
    QStringLiteral("Alto"),
    QStringLiteral("Parcial"),
};

} // namespace

void TMensurix_Wizard_Formulario::CreaPaginaMediciones() {
    // Made without a parent; the splitter takes it at its addWidget call. SoloLecturaMediciones
    // decides which cells can be edited.
    Rejilla_Mediciones = new platform::Grid(TotalColumnas);
    DaAnchosIniciales(*Rejilla_Mediciones);
    ConfiguraCeldas(*Rejilla_Mediciones);
    Rejilla_Mediciones->setReadOnlyRule(SoloLecturaMediciones);

    PanelMedidas = new QWidget();
    MedidasGrid = new platform::Grid(kColumnasMedidas, PanelMedidas);
    // Every cell is read-only: the lines are shown, not edited, here.
    MedidasGrid->setReadOnlyRule([](int, int) { return true; });
    auto* medidas = new QVBoxLayout(PanelMedidas);
    medidas->setContentsMargins(0, 0, 0, 0);
    medidas->addWidget(MedidasGrid);

    // The lines panel is hidden, and with it the splitter's bar.
    MedidasSplitter = new QSplitter(Qt::Vertical, TabSheet4);
    MedidasSplitter->addWidget(Rejilla_Mediciones);
    MedidasSplitter->addWidget(PanelMedidas);
    // Neither pane can be dragged down to zero height.
    MedidasSplitter->setChildrenCollapsible(false);

    PanelMediciones = new QWidget(TabSheet4);
    PanelMediciones->setFixedHeight(kAltoBarraInferior);
    RecargarMedicionesButton = new QPushButton(QStringLiteral("Recargar mediciones"), PanelMediciones);
    SemitransparenciaCheckBox = new QCheckBox(QStringLiteral("Semitransparencia"), PanelMediciones);
    GrabarButton = new QPushButton(QStringLiteral("Grabar"), PanelMediciones);
    auto* barra = new QHBoxLayout(PanelMediciones);
    barra->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(RecargarMedicionesButton);
    barra->addWidget(SemitransparenciaCheckBox);
    barra->addStretch();
    barra->addWidget(GrabarButton);

    // The cast requires TabSheet4's layout to be a QVBoxLayout; the splitter takes the spare
    // height and the bar keeps its fixed one.
    auto* pagina = static_cast<QVBoxLayout*>(TabSheet4->layout());
    pagina->addWidget(MedidasSplitter, 1);
    pagina->addWidget(PanelMediciones);
    // Called last, after every widget above exists.
    ConectaMediciones();
}

void TMensurix_Wizard_Formulario::CargaCabecerasMedidas() {
    for (int columna = 1; columna < kColumnasMedidas; ++columna)
        MedidasGrid->setCell(columna, 0, kCabecerasMedidas[columna]);
}

void TMensurix_Wizard_Formulario::PasaMedicionesRejilla(const TNodo& nodo) {
    const TTodasLasUnidadesMedicion& lineas = nodo.UnidadesMedicion;
    const platform::GridUpdate actualizacion(*MedidasGrid);
    // One row more than the lines for the header: 3 lines give 4 rows, line i going to row i + 1.
    MedidasGrid->setRowCount(lineas.DaTotal() + 1);
    for (int i = 0; i < lineas.DaTotal(); ++i)
        PasaUnidadMedicion_a_Rejilla(i + 1, *MedidasGrid, *lineas.DaPorPosicion(i));
}

// Figures of 0 are left out, so a line shows only what it measures.
void TMensurix_Wizard_Formulario::PasaUnidadMedicion_a_Rejilla(int fila, platform::Grid& rejilla,
                                                               const TUnidadMedicion& linea) {
    rejilla.setCell(1, fila, linea.Comentario);
    // Same order as the headers Uds., Largo, Ancho, Alto and Parcial, written to columns 2 to 6.
    const double cifras[] = {linea.Unidades, linea.Longitud, linea.Latitud, linea.Altura,
                             linea.DaMedicionParcial()};
    int columna = 2;
    for (const double cifra : cifras)
        rejilla.setCell(columna++, fila,
                        cifra == 0 ? QString() : ConvierteANumeroFIEConSeparadorMiles(cifra, 3));
}

// The rows are made at once, as a grid that grows a row at a time lays out its rows again at
// every step.
void TMensurix_Wizard_Formulario::Pasa_TodosCasaCapitulo_Rejilla_Mediciones(platform::Grid& rejilla) {
    const TTodosCasaCapitulo& casas = EstructuraCompleta->TodosCasaCapitulo;
    platform::GridUpdate actualizacion(rejilla);
    // Rows are shown again before the fill, so no new row keeps a hidden state from the previous
    // one.
    rejilla.showAllRows();
    // Drops every data row; clear then empties the header row before its headers are loaded again.
    rejilla.setRowCount(1);
    rejilla.clear();
    CargaCabeceras(rejilla, TModoRejilla::Mediciones);
    QList<int> posiciones;
    posiciones.reserve(casas.DaTotal());
    // Non-annulled positions are collected first so the row count is known before any row is made.
    // With relations 0, 1 and 2 and relation 1 annulled, rows 1 and 2 show positions 0 and 2.
    for (int posicion = 0; posicion < casas.DaTotal(); ++posicion) {
        if (!casas.DaCasaCapituloPosicion(posicion)->Anulado)
            posiciones.append(posicion);
    }
    rejilla.setRowCount(static_cast<int>(posiciones.size()) + 1);
    for (int fila = 1; fila < rejilla.rowCount(); ++fila) {
        const int posicion = posiciones[fila - 1];
        PonBoton(ColMedir, fila, rejilla);
        PonBoton(ColFoto, fila, rejilla);
        // Both the list position and the row are passed, since they differ once annulled relations
        // are skipped.
        EscribeCasaEnFila(rejilla, fila, *casas.DaCasaCapituloPosicion(posicion), posicion, fila);
    }
}

// Rows hidden on this page (relations with an empty side) keep their relations as they are.
void TMensurix_Wizard_Formulario::Pasa_Rejilla_Mediciones_TodosCasaCapitulo() {
    const platform::Grid& rejilla = *Rejilla_Mediciones;
    for (int fila = 1; fila < rejilla.rowCount(); ++fila) {
        // A row with no relation behind it is skipped as well.
        TCasaCapitulo* casa = rejilla.isRowHidden(fila) ? nullptr : DaCasaFila(rejilla, fila);
        if (casa == nullptr)
            continue;
        casa->MedicionUsuario = LeeFloatCelda(rejilla, ColMedicionUsuario, fila);
        casa->MedicionIFC = LeeFloatCelda(rejilla, ColMedicionIFC, fila);
        casa->MedicionBC3 = LeeFloatCelda(rejilla, ColMedicionBC3, fila);
        // Counts are read as reals and truncated to whole numbers.
        casa->EntidadesIFC = TruncaAEntero(LeeRealCelda(rejilla, ColEntidadesIFC, fila));
        casa->TotalItemsBC3 = TruncaAEntero(LeeRealCelda(rejilla, ColItemsBC3, fila));
        // Approved when the cell's check is set or its text is exactly "TRUE".
        casa->Aprobado = rejilla.checked(ColAprobado, fila) || rejilla.cell(ColAprobado, fila) == u"TRUE";
        casa->Densidad = LeeFloatCelda(rejilla, ColDensidad, fila);
    }
}
