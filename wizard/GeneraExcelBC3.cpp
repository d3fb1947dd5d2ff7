/*
 * Fills the workbook template compiled into the program with the document's relations and saves
 * it. Genera opens the template, writes the title and then one row from row 3 for each relation
 * that is not annulled. For each bitmap photo it adds a sheet with a back button and the picture,
 * and links the row to that sheet. Only after that are the Anula column deleted and the book
 * saved. The cell writes take no sheet argument, so every step that changes the active sheet sets
 * the main sheet active again.
 */
#include "wizard/GeneraExcelBC3.h"

#include "budget/Mensajes.h"
#include "platform/FileReplace.h"
#include "platform/MessageService.h"
#include "platform/Picture.h"
#include "platform/Resource.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/TextoErrorLibro.h"

#include <QFile>

namespace {

// The main sheet's columns as the template has them; "Anula" is deleted once the rows are in.
enum ColumnaPlantilla : int {
    // Columns count from 1, as A1 is row 1, column 1; each later name takes the next number, so
    // ColumnaImagen is 14.
    ColumnaBC3 = 1,
    ColumnaIFC,
    ColumnaResumen,
    ColumnaUnidades,
    ColumnaAnula,
    ColumnaMedicionBC3,
    ColumnaMedicionIFC,
    ColumnaMedicionUsuario,
    ColumnaDensidad,
    ColumnaPesoKg,
    ColumnaAprobado,
    ColumnaPrecio,
    ColumnaEntidadesIFC,
    ColumnaImagen,
};

constexpr int HojaPrincipal = 1;
// Row 1 holds the title; the data rows start at row 3.
constexpr int PrimeraFilaDatos = 3;
// On a photo sheet: the button back over A1:B2, the photo from C2 on.
constexpr workbook::CellAnchor InicioBoton{1, 1, 13, 32};
constexpr workbook::CellAnchor FinBoton{2, 2, 171, 621};
constexpr workbook::CellAnchor InicioFoto{2, 3, 0, 0};

// A file name may hold characters that no 8-bit code page has, so the text goes as it is.
void Avisa(const QString& texto) {
    platform::messages().showMessage(texto);
}

QString NombreHojaFoto(int hoja) {
    // A sheet's name follows its number; CreaLinkImagen builds the same name again to point its
    // link at the sheet.
    return QStringLiteral("Hoja%1").arg(hoja);
}

// The photo as a BMP file, whatever graphic class holds its picture.
QByteArray FormaBMP(const TImagen& foto) {
    platform::Picture bitmap;
    bitmap.setGraphic(platform::GraphicClass::Bitmap, foto.Picture.image());
    QByteArray bytes;
    bitmap.save(bytes);
    return bytes;
}

} // namespace

bool TGeneraExcelBC3::Genera(const QString& fichero, const QString& titulo,
                             const TEstructuraCompletaCasaCapitulo& documento) {
    // When the template cannot be opened, the reason has already been shown, and nothing is
    // written or saved.
    if (!CreateFileW())
        return false;
    Libro.setText(1, 1, titulo);
    const TTodosCasaCapitulo& relaciones = documento.TodosCasaCapitulo;
    int escritas = 0;
    // Annulled relations take no row, so the rows stay together: with relations 0 to 2 and
    // relation 1 annulled, relation 0 goes to row 3 and relation 2 to row 4.
    for (int i = 0; i < relaciones.DaTotal(); ++i) {
        const TCasaCapitulo& casa = *relaciones.DaCasaCapituloPosicion(i);
        if (casa.Anulado)
            continue;
        const int fila = escritas + PrimeraFilaDatos;
        EscribeFila(fila, casa);
        // A photo sheet that cannot be made ends the report without saving it.
        if (!CreaHojaFoto(fila, casa))
            return false;
        // Every row after the first takes the formats and height of the row above, its link
        // cell's included, so all rows look like the first one.
        if (escritas > 0)
            CopiaFormato(fila - 1, ColumnaBC3, ColumnaImagen, fila);
        ++escritas;
    }
    // Deleted only after every row is in, because EscribeFila and CopiaFormato use the template's
    // column numbers.
    Libro.deleteColumns(ColumnaAnula, ColumnaAnula);
    return Graba(fichero);
}

void TGeneraExcelBC3::EscribeFila(int fila, const TCasaCapitulo& casa) {
    Libro.setText(fila, ColumnaBC3, casa.CasaEstructuraCapitulosBC3.ToString());
    Libro.setText(fila, ColumnaIFC, casa.CasaEstructuraCapitulosIFC.ToString());
    Libro.setText(fila, ColumnaResumen, casa.ResumenBC3);
    Libro.setText(fila, ColumnaUnidades, casa.Unidades);
    Libro.setText(fila, ColumnaAnula, QString());
    Libro.setNumber(fila, ColumnaMedicionBC3, casa.MedicionBC3);
    Libro.setNumber(fila, ColumnaMedicionIFC, casa.MedicionIFC);
    Libro.setNumber(fila, ColumnaMedicionUsuario, casa.MedicionUsuario);
    Libro.setNumber(fila, ColumnaDensidad, casa.Densidad);
    Libro.setNumber(fila, ColumnaPesoKg, casa.DaPesoKg());
    Libro.setText(fila, ColumnaAprobado, casa.Aprobado ? QStringLiteral("SI") : QString());
    Libro.setNumber(fila, ColumnaPrecio, casa.PrecioBC3);
    Libro.setWholeNumber(fila, ColumnaEntidadesIFC, casa.EntidadesIFC);
}

bool TGeneraExcelBC3::CreaHojaFoto(int fila, const TCasaCapitulo& casa) {
    // When this returns true early, the row stays without a link.
    if (casa.Imagen.Tipo != TImagen::Bitmap || casa.Imagen.Picture.image().width() <= 0)
        return true;
    Libro.addSheet();
    // The sheet just added is the last one, so its number is the sheet count.
    const int hoja = Libro.sheetCount();
    Libro.setActiveSheet(hoja);
    const QString volver = QStringLiteral("Volver");
    if (!Comprueba(Libro.renameSheet(NombreHojaFoto(hoja))) ||
        !Comprueba(
            Libro.addButton(InicioBoton, FinBoton, volver, QStringLiteral("Button %1").arg(hoja), volver)))
        return false;
    // A picture that cannot go in leaves its sheet with the button and the row without a link.
    if (CreaImagenStream(hoja, FormaBMP(casa.Imagen)))
        CreaLinkImagen(hoja, fila, ColumnaImagen, QStringLiteral("Imagen"));
    // This is needed when the picture fails: CreaLinkImagen is then skipped, and the photo sheet
    // would stay active for the next rows.
    Libro.setActiveSheet(HojaPrincipal);
    return true;
}

bool TGeneraExcelBC3::CreateFileW() {
    if (!Comprueba(Libro.open(platform::resourceData(QStringLiteral("PLANTILLA_EXCEL")))))
        return false;
    Libro.setActiveSheet(HojaPrincipal);
    return Comprueba(Libro.renameSheet(QStringLiteral("Principal")));
}

bool TGeneraExcelBC3::ExtraePlantilla(const QString& recurso, const QString& fichero) {
    const QByteArray plantilla = platform::resourceData(recurso);
    // An empty resource counts as missing, so no empty file is written.
    return !plantilla.isEmpty() &&
           platform::replaceFile(fichero, plantilla) == platform::FileWriteError::None;
}

bool TGeneraExcelBC3::CreaImagenStream(int hoja, const QByteArray& imagen) {
    // A sheet number outside the range from 1 to the sheet count is refused before any sheet is
    // made active.
    if (hoja < 1 || hoja > Libro.sheetCount())
        return false;
    Libro.setActiveSheet(hoja);
    return Libro.addPicture(imagen, InicioFoto, QStringLiteral("Picture 1")) == workbook::Error::None;
}

bool TGeneraExcelBC3::CreaImagen(int hoja) {
    QFile fichero(NombreTemporal(QStringLiteral("a.png")));
    // A temporary file that cannot be opened gives false, and the workbook is left as it was.
    return fichero.open(QIODevice::ReadOnly) && CreaImagenStream(hoja, fichero.readAll());
}

void TGeneraExcelBC3::CreaLinkImagen(int hoja, int fila, int columna, const QString& texto) {
    Libro.setActiveSheet(HojaPrincipal);
    Libro.setCellFormat(fila, columna, Libro.addFormat(Libro.hyperlinkFormat()));
    Libro.setText(fila, columna, texto);
    // The link points to A1 of the photo sheet, by the name that NombreHojaFoto gave the sheet
    // when it was made.
    Libro.addHyperlink({fila, columna, fila, columna}, workbook::sheetCellName(NombreHojaFoto(hoja), 1, 1),
                       texto);
}

void TGeneraExcelBC3::CopiaFormato(int filaOrigen, int primeraColumna, int ultimaColumna, int filaDestino) {
    // Both end columns are included.
    for (int columna = primeraColumna; columna <= ultimaColumna; ++columna)
        Libro.setCellFormat(filaDestino, columna, Libro.cellFormat(filaOrigen, columna));
    Libro.setRowHeight(filaDestino, Libro.rowHeight(filaOrigen));
}

bool TGeneraExcelBC3::Graba(const QString& fichero) {
    const workbook::Error error = Libro.save(fichero);
    // Graba's message names the file through DaTextoErrorLibro; Comprueba shows only the error's
    // own text.
    if (error != workbook::Error::None)
        Avisa(DaTextoErrorLibro(fichero, error));
    return error == workbook::Error::None;
}

bool TGeneraExcelBC3::Comprueba(workbook::Error error) {
    if (error != workbook::Error::None)
        Avisa(workbook::errorText(error));
    return error == workbook::Error::None;
}
