#pragma once

#include "workbook/package/Workbook.h"

#include <QByteArray>
#include <QString>

class TCasaCapitulo;
class TEstructuraCompletaCasaCapitulo;

// The full workbook report: the template compiled into the plug-in, with one row per relation
// that is not annulled on its main sheet "Principal", and a sheet for each relation's photo that
// the row links to and that leads back to the main sheet through the template's macro.
class TGeneraExcelBC3 final {
public:
    // Writes the report of the document to the file, the title in A1; true when the file was
    // saved. What went wrong has been shown by then.
    bool Genera(const QString& fichero, const QString& titulo,
                const TEstructuraCompletaCasaCapitulo& documento);
    // Opens the compiled-in template as the report's workbook, its first sheet named
    // "Principal"; false, the reason shown, when it cannot be opened.
    bool CreateFileW();
    // Writes the compiled-in resource of that name to the file, replacing it once complete;
    // false, writing nothing, when there is no such resource or the file cannot be written.
    static bool ExtraePlantilla(const QString& recurso, const QString& fichero);
    // The picture (any format we read) at C2 of that sheet, at its own size in pixels, not moving
    // with the cells; false when the sheet or the picture is not there to be put together.
    bool CreaImagenStream(int hoja, const QByteArray& imagen);
    // As CreaImagenStream, with the picture of the file "a.png" in the user's temporary folder.
    bool CreaImagen(int hoja);
    // Makes the cell of the main sheet a link, in the Hyperlink style, to A1 of the sheet "HojaN".
    void CreaLinkImagen(int hoja, int fila, int columna, const QString& texto);
    // The target row takes the formats of the source row's columns and then its height.
    void CopiaFormato(int filaOrigen, int primeraColumna, int ultimaColumna, int filaDestino);
    // Saves the workbook, replacing the file only once it is complete; false, the reason shown,
    // when it could not.
    bool Graba(const QString& fichero);

private:
    void EscribeFila(int fila, const TCasaCapitulo& casa);
    // The sheet of the relation's photo with its button back, and the row's link to it; nothing
    // for a relation whose photo is no bitmap or an empty one. False, the reason shown, when the
    // sheet or its button could not be made.
    bool CreaHojaFoto(int fila, const TCasaCapitulo& casa);
    static bool Comprueba(workbook::Error error);

    workbook::Workbook Libro;
};
