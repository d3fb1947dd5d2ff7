/*
 * Moves relations between the document's list and the relation grid, whose row 0 holds the headers
 * and whose row n + 1 shows the relation at position n. Reading the grid back rebuilds the list
 * row by row, and keeps the earlier relation where a row still matches it. Filtering re-shows
 * every row, then hides rows by the view choice and the annulled mark. The context menu and row
 * drags exchange a code between two rows. Before each exchange the grid is read back and an undo
 * copy of the whole document is pushed; undo restores the newest copy and rewrites the grid.
 */
#include "budget/Numeros.h"
#include "platform/RadioGroup.h"
#include "wizard/CeldasRejilla.h"
#include "wizard/MensurixWizard.h"
#include "wizard/Protegido.h"
#include "wizard/TransformaUnidades.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

namespace {

// Header texts by column; columns 0 and 18 have none.
const QString kCabeceras[TotalColumnas] = {
    QString(),
    QStringLiteral("BC3"),
    QStringLiteral("IFC"),
    QStringLiteral("Texto Resumen"),
    QStringLiteral("Unidades"),
    QStringLiteral("Anula"),
    QStringLiteral("M BC3"),
    QStringLiteral("M IFC"),
    QStringLiteral("M Usu"),
    QStringLiteral("Densidad"),
    QStringLiteral("Peso Kg"),
    QStringLiteral("Aprobado"),
    QStringLiteral("Precio"),
    QStringLiteral("Un.IFC"),
    QStringLiteral("Med."),
    QStringLiteral("Foto"),
    QStringLiteral("Linea"),
    QStringLiteral("F. Txt"),
    QString(),
    QStringLiteral("U BC3"),
};

enum FiltroVer : int { VerTodos = 0, VerCoincidentes = 1, VerNoCoincidentes = 2 };

// A menu takes "&" for the mark of a shortcut key and hides it: a code's own "&" goes doubled.
QString TextoDeMenu(QString codigo) {
    // Example: the code "A&B" becomes "A&&B", which the menu shows as "A&B".
    return codigo.replace(u'&', QStringLiteral("&&"));
}

// Fills every field of the relation from the cells of one row except Oculto, which the caller
// sets; numbers are parsed from the cell texts.
void LeeCasaDeFila(const platform::Grid& rejilla, int fila, TCasaCapitulo& casa) {
    casa.CasaEstructuraCapitulosBC3 = rejilla.cell(ColBC3, fila);
    casa.CasaEstructuraCapitulosIFC = rejilla.cell(ColIFC, fila);
    casa.ResumenBC3 = rejilla.cell(ColResumen, fila);
    casa.Unidades = rejilla.cell(ColUnidades, fila);
    casa.Anulado = rejilla.checked(ColAnula, fila);
    casa.MedicionBC3 = LeeFloatCelda(rejilla, ColMedicionBC3, fila);
    casa.MedicionIFC = LeeFloatCelda(rejilla, ColMedicionIFC, fila);
    casa.MedicionUsuario = LeeFloatCelda(rejilla, ColMedicionUsuario, fila);
    casa.Densidad = LeeFloatCelda(rejilla, ColDensidad, fila);
    casa.Aprobado = rejilla.checked(ColAprobado, fila);
    casa.PrecioBC3 = LeeFloatCelda(rejilla, ColPrecio, fila);
    casa.EntidadesIFC = DaEntero(rejilla.cell(ColEntidadesIFC, fila));
    casa.Numero = DaEntero(rejilla.cell(ColLinea, fila));
    LeeFotoDeFila(rejilla, fila, casa.Imagen);
    casa.TotalItemsBC3 = DaEntero(rejilla.cell(ColItemsBC3, fila));
}

// Only the cell in the given column moves between the two rows; the rest of each row stays put.
void IntercambiaCeldas(platform::Grid& rejilla, int columna, int unaFila, int otraFila) {
    const QString texto = rejilla.cell(columna, unaFila);
    rejilla.setCell(columna, unaFila, rejilla.cell(columna, otraFila));
    rejilla.setCell(columna, otraFila, texto);
}

// The BC3 and IFC columns are the only ones that hold codes that can be paired or exchanged.
bool EsColumnaDeCodigos(int columna) {
    return columna == ColBC3 || columna == ColIFC;
}

} // namespace

// Headers go in row 0; the empty ones are skipped, so those header cells stay as they are.
void TMensurix_Wizard_Formulario::CargaCabeceras(platform::Grid& rejilla, TModoRejilla modo) {
    for (int columna = 0; columna < TotalColumnas; ++columna) {
        if (!kCabeceras[columna].isEmpty())
            rejilla.setCell(columna, 0, kCabeceras[columna]);
    }
    switch (modo) {
    case TModoRejilla::Casar:
        rejilla.setColumnDropDown(ColUnidades, UnidadesRelacion());
        // In relation mode every column from ColMedicionBC3 to the last gets width 0, hiding the
        // measurement data.
        for (int columna = ColMedicionBC3; columna < TotalColumnas; ++columna)
            rejilla.setColumnWidth(columna, 0);
        break;
    case TModoRejilla::Mediciones:
        // Measurement mode shows those figures and hides these five columns instead.
        for (const int columna : {ColAnula, ColLinea, ColFotoTexto, ColLibre, ColItemsBC3})
            rejilla.setColumnWidth(columna, 0);
        break;
    }
}

void TMensurix_Wizard_Formulario::Pasa_TodosCasaCapitulo_Rejilla(platform::Grid& rejilla, TModoRejilla modo) {
    const TTodosCasaCapitulo& casas = EstructuraCompleta->TodosCasaCapitulo;
    platform::GridUpdate actualizacion(rejilla);
    // Rows hidden by an earlier filter come back; the callers apply the filter again when they
    // need it.
    rejilla.showAllRows();
    // One row per relation plus the header row; for example 3 relations give 4 rows, with position
    // 0 in row 1.
    rejilla.setRowCount(casas.DaTotal() + 1);
    rejilla.clear();
    CargaCabeceras(rejilla, modo);
    for (int posicion = 0; posicion < casas.DaTotal(); ++posicion)
        EscribeCasaEnFila(rejilla, posicion + 1, *casas.DaCasaCapituloPosicion(posicion), posicion,
                          posicion + 1);
}

void TMensurix_Wizard_Formulario::Pasa_Rejilla_TodosCasaCapitulo() {
    platform::Grid& rejilla = *Rejilla_Casar;
    TTodosCasaCapitulo& casas = EstructuraCompleta->TodosCasaCapitulo;
    platform::GridUpdate actualizacion(rejilla);
    rejilla.showAllRows();
    // The copy is taken before Nulo empties the list, so the earlier relations stay reachable by
    // position while the rows are read.
    TTodosCasaCapitulo copia;
    copia = casas;
    const TTodosCasaCapitulo& anteriores = copia;
    casas.Nulo();
    // Row 0 holds the headers, so reading starts at row 1, in row order; the rebuilt list follows
    // the grid's order.
    for (int fila = 1; fila < rejilla.rowCount(); ++fila) {
        TCasaCapitulo leida;
        LeeCasaDeFila(rejilla, fila, leida);
        leida.Oculto = rejilla.inHiddenList(fila);
        // A row that reads as the relation it shows keeps that relation, which the undo copies
        // may share.
        const std::optional<int> posicion = rejilla.reference(fila);
        const TCasaCapitulo* anterior = posicion ? anteriores.DaCasaCapituloPosicion(*posicion) : nullptr;
        if (anterior != nullptr && anterior->EsIgual(leida))
            casas.AnadeCasaCapitulo(anteriores, *posicion);
        else
            casas.AnadeCasaCapitulo(&leida);
    }
    // Every row was shown for the reading, so the filter is applied again.
    GestionarBotonesCasarDatos();
}

void TMensurix_Wizard_Formulario::GestionarBotonesCasarDatos() {
    platform::Grid& rejilla = *Rejilla_Casar;
    const int ver = CapitulosRadioGroup->itemIndex();
    const bool ocultaAnulados = OcultarAnuladosCheckBox->isChecked();
    platform::GridUpdate actualizacion(rejilla);
    rejilla.showAllRows();
    // With every row in view and annulled rows kept, nothing is hidden.
    if (ver == VerTodos && !ocultaAnulados)
        return;
    for (int fila = rejilla.rowCount() - 1; fila >= 1; --fila) {
        const bool sinBC3 = rejilla.cell(ColBC3, fila).isEmpty();
        const bool sinIFC = rejilla.cell(ColIFC, fila).isEmpty();
        // Example: a row with a BC3 code and an empty IFC cell is hidden under Coincidentes and
        // stays under No coincidentes.
        const bool porVer = (ver == VerCoincidentes && (sinBC3 || sinIFC)) ||
                            (ver == VerNoCoincidentes && !sinBC3 && !sinIFC);
        // With the box checked, an annulled row is hidden whatever the view choice.
        if (porVer || (ocultaAnulados && rejilla.checked(ColAnula, fila)))
            rejilla.hideRow(fila);
    }
}

void TMensurix_Wizard_Formulario::AnularDesanularTodosCheckBoxClick() {
    platform::Grid& rejilla = *Rejilla_Casar;
    const bool anula = AnularDesanularTodosCheckBox->isChecked();
    platform::GridUpdate actualizacion(rejilla);
    // Sets the mark on every row, hidden ones too; no undo copy is pushed.
    for (int fila = 1; fila < rejilla.rowCount(); ++fila)
        rejilla.setChecked(ColAnula, fila, anula);
}

void TMensurix_Wizard_Formulario::Rejilla_CasarCellClick(int columna, int fila) {
    UltimaColumna = columna;
    UltimaFila = fila;
    // A row can be dragged only after a click in a code column; that column is the one the drag
    // exchanges.
    Rejilla_Casar->setRowDragEnabled(EsColumnaDeCodigos(columna));
}

// Offers, for an empty code cell, the codes of the other side's unpaired rows that are shown.
void TMensurix_Wizard_Formulario::RejillaPopupMenuPopup() {
    // Cleared each time, so entries from an earlier opening never stay.
    RejillaPopupMenu->clear();
    const platform::Grid& rejilla = *Rejilla_Casar;
    const int columna = UltimaColumna;
    // The header row, a row out of range, a column without codes or a cell that already has a code
    // leave the menu empty.
    if (!EsColumnaDeCodigos(columna) || UltimaFila < 1 || UltimaFila >= rejilla.rowCount() ||
        !rejilla.cell(columna, UltimaFila).isEmpty())
        return;
    const int otra = columna == ColBC3 ? ColIFC : ColBC3;
    for (int fila = 1; fila < rejilla.rowCount(); ++fila) {
        const QString candidato = rejilla.cell(columna, fila);
        // Example: after a click on an empty IFC cell, a shown row with an IFC code and an empty
        // BC3 cell is offered.
        if (rejilla.isRowHidden(fila) || candidato.isEmpty() || !rejilla.cell(otra, fila).isEmpty())
            continue;
        QAction* accion = RejillaPopupMenu->addAction(TextoDeMenu(candidato));
        // The candidate row is captured by value; its handler runs behind the same error wall as
        // the other slots.
        connect(accion, &QAction::triggered, this,
                [this, fila] { EjecutaProtegido([this, fila] { PopUpClick(fila); }); });
    }
}

// The rows stay the relations that were clicked: the read back may hide rows, never renumber them.
void TMensurix_Wizard_Formulario::PopUpClick(int filaCandidata) {
    const int columna = UltimaColumna;
    const int fila = UltimaFila;
    // Reading back first, then copying, makes the undo copy hold the document as it was before the
    // exchange.
    Pasa_Rejilla_TodosCasaCapitulo();
    AlmacenaTemporal();
    platform::Grid& rejilla = *Rejilla_Casar;
    // The clicked empty cell takes the candidate's code, and the candidate row's cell is left
    // empty.
    IntercambiaCeldas(rejilla, columna, fila, filaCandidata);
    // A BC3 code also copies the candidate's units and summary to the clicked row; the candidate
    // row keeps its own.
    if (columna == ColBC3) {
        rejilla.setCell(ColUnidades, fila, rejilla.cell(ColUnidades, filaCandidata));
        rejilla.setCell(ColResumen, fila, rejilla.cell(ColResumen, filaCandidata));
    }
}

// The undo copy is the document as the user left it just before the exchange.
void TMensurix_Wizard_Formulario::Rejilla_CasarRowDragged(int filaOrigen, int filaDestino) {
    const int columna = UltimaColumna;
    // Drags that start from any other column change nothing.
    if (!EsColumnaDeCodigos(columna))
        return;
    Pasa_Rejilla_TodosCasaCapitulo();
    AlmacenaTemporal();
    // The grid is rebuilt from the list just read, with every row shown, before the two cells are
    // exchanged.
    Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
    IntercambiaCeldas(*Rejilla_Casar, columna, filaOrigen, filaDestino);
}

int TMensurix_Wizard_Formulario::AlmacenaTemporal() {
    // A full copy of the whole document, not just the relations, is pushed on each call.
    auto copia = std::make_unique<TEstructuraCompletaCasaCapitulo>();
    *copia = *EstructuraCompleta;
    PilaDeshacer.push_back(std::move(copia));
    PrincipalActionListUpdate(UndoAction);
    // The stack's depth after the push; for example 1 after the first exchange.
    return static_cast<int>(PilaDeshacer.size());
}

// With an empty stack this does nothing; otherwise the newest copy replaces the document and is
// dropped.
void TMensurix_Wizard_Formulario::UndoActionExecute() {
    if (PilaDeshacer.empty())
        return;
    *EstructuraCompleta = *PilaDeshacer.back();
    PilaDeshacer.pop_back();
    PrincipalActionListUpdate(UndoAction);
    // The grid is rewritten from the restored list, with every row shown.
    Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
}

// The row's reference is its position in the document's list; a row without one gives null.
TCasaCapitulo* TMensurix_Wizard_Formulario::DaCasaFila(const platform::Grid& rejilla, int fila) const {
    const std::optional<int> posicion = rejilla.reference(fila);
    return posicion ? EstructuraCompleta->TodosCasaCapitulo.DaCasaCapituloPosicion(*posicion) : nullptr;
}
