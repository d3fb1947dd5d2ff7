/*
 * Fills and reads back the columns that the relation and measurement grids share. One relation
 * goes into one row: numbers are written through a single pattern and keep their exact value
 * beside their text, and the photo keeps its bitmap beside its text. Reading a cell back prefers
 * the value it kept over a new parse of its text. The rules handed to the grid choose check boxes,
 * alignment and, for each layout, which columns the user may edit.
 */
#include "wizard/CeldasRejilla.h"

#include "budget/Numeros.h"
#include "wizard/CasaCapitulo.h"
#include "wizard/ColumnasRejilla.h"
#include "wizard/ConfiguracionRejillas.h"
#include "wizard/TransformaUnidades.h"

namespace {

// The pattern SmartDecimal turns every number cell's value into its shown text.
const QString kPatron = QStringLiteral("0.###");
constexpr int kAnchoReferencia = 32;
constexpr int kAnchoColumna = 68;

// The exact value is stored with the text, so LeeRealCelda returns it unrounded while the user
// leaves the cell alone.
void EscribeNumero(platform::Grid& rejilla, int columna, int fila, float valor) {
    rejilla.setNumber(columna, fila, valor, SmartDecimal(kPatron, valor));
}

void EscribeFoto(platform::Grid& rejilla, int fila, const TImagen& foto) {
    const TImagen::TTextoBitmap forma = foto.DaTextoBitmap();
    // A text that reads as no picture gives a null bitmap, so only the text goes in and
    // LeeFotoDeFila parses that text again.
    if (forma.Bitmap.isNull())
        rejilla.setCell(ColFotoTexto, fila, forma.Texto);
    else
        rejilla.setKeptCell(ColFotoTexto, fila, forma.Texto, QVariant::fromValue(forma.Bitmap));
}

// The row is ignored, so every row of a column gets the same class; only the two flag columns are
// check boxes.
platform::CellClass ClaseCelda(int columna, int /*fila*/) {
    return columna == ColAnula || columna == ColAprobado ? platform::CellClass::CheckBox
                                                         : platform::CellClass::Text;
}

// Numbers and units align right and check boxes centre; other columns get no flags, which leaves
// the grid's default.
Qt::Alignment AlineacionCelda(int columna, int /*fila*/) {
    switch (columna) {
    case ColUnidades:
    case ColMedicionBC3:
    case ColMedicionIFC:
    case ColMedicionUsuario:
    case ColDensidad:
    case ColPesoKg:
    case ColPrecio:
    case ColEntidadesIFC:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColAnula:
    case ColAprobado:
        return Qt::AlignCenter;
    default:
        return {};
    }
}

} // namespace

void EscribeCasaEnFila(platform::Grid& rejilla, int fila, const TCasaCapitulo& casa, int posicion,
                       int linea) {
    rejilla.setReference(fila, posicion);
    rejilla.setCell(ColBC3, fila, casa.CasaEstructuraCapitulosBC3.ToString());
    rejilla.setCell(ColIFC, fila, casa.CasaEstructuraCapitulosIFC.ToString());
    rejilla.setCell(ColResumen, fila, casa.ResumenBC3);
    rejilla.setCell(ColUnidades, fila, TransformaUnidades(casa.Unidades));
    rejilla.setChecked(ColAnula, fila, casa.Anulado);
    EscribeNumero(rejilla, ColMedicionBC3, fila, casa.MedicionBC3);
    EscribeNumero(rejilla, ColMedicionIFC, fila, casa.MedicionIFC);
    EscribeNumero(rejilla, ColMedicionUsuario, fila, casa.MedicionUsuario);
    EscribeNumero(rejilla, ColDensidad, fila, casa.Densidad);
    // The weight is worked out by DaPesoKg rather than read from a field, and is shown like the
    // other numbers.
    EscribeNumero(rejilla, ColPesoKg, fila, casa.DaPesoKg());
    rejilla.setChecked(ColAprobado, fila, casa.Aprobado);
    EscribeNumero(rejilla, ColPrecio, fila, casa.PrecioBC3);
    rejilla.setCell(ColEntidadesIFC, fila, QString::number(casa.EntidadesIFC));
    // A Numero of 0 means the relation has no line number of its own: Numero 0 with linea 12 shows
    // 12, while Numero 5 shows 5.
    rejilla.setCell(ColLinea, fila, QString::number(casa.Numero != 0 ? casa.Numero : linea));
    EscribeFoto(rejilla, fila, casa.Imagen);
    rejilla.setCell(ColItemsBC3, fila, QString::number(casa.TotalItemsBC3));
}

void LeeFotoDeFila(const platform::Grid& rejilla, int fila, TImagen& foto) {
    const QString texto = rejilla.cell(ColFotoTexto, fila);
    const QVariant leida = rejilla.keptValue(ColFotoTexto, fila);
    if (leida.isValid())
        foto.AsignaBitmapLeido(texto, leida.value<QImage>());
    else
        foto.LeeTextoFoto(texto);
}

double LeeRealCelda(const platform::Grid& rejilla, int columna, int fila) {
    // There is no kept number once the user has changed the cell; the text is then parsed, giving
    // 0 when it is no number.
    if (const std::optional<double> valor = rejilla.keptNumber(columna, fila))
        return *valor;
    return DaReal(rejilla.cell(columna, fila));
}

float LeeFloatCelda(const platform::Grid& rejilla, int columna, int fila) {
    return TruncaAReal(LeeRealCelda(rejilla, columna, fila));
}

void DaAnchosIniciales(platform::Grid& rejilla) {
    // Column 0 is ColReferencia, which holds no text.
    rejilla.setColumnWidth(0, kAnchoReferencia);
    for (int columna = 1; columna < rejilla.columnCount(); ++columna)
        rejilla.setColumnWidth(columna, kAnchoColumna);
}

void ConfiguraCeldas(platform::Grid& rejilla) {
    rejilla.setCellClassRule(ClaseCelda);
    rejilla.setAlignmentRule(AlineacionCelda);
    AjustaAnchoMinimo(rejilla);
}

bool SoloLecturaCasar(int columna, int /*fila*/) {
    // In the Casar layout the user edits only the units and the two flags.
    return columna != ColUnidades && columna != ColAnula && columna != ColAprobado;
}

bool SoloLecturaMediciones(int columna, int /*fila*/) {
    // In the Mediciones layout the editable columns are the user's measurement, density, approval
    // and the two button columns.
    return columna != ColMedicionUsuario && columna != ColDensidad && columna != ColAprobado &&
           columna != ColMedir && columna != ColFoto;
}

void PonBoton(int columna, int fila, platform::Grid& rejilla) {
    // The check keeps repeated calls on the same cell from adding a second button.
    if (!rejilla.hasCellButton(columna, fila))
        rejilla.addCellButton(columna, fila, QStringLiteral("..."), QSize(30, 20));
}
