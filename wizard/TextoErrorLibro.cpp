/*
 * Builds the message shown when a workbook could not be saved: a fixed lead, the file name, a
 * newline, then the reason. The reason comes either from the save result's error kind, naming the
 * cell for a non-finite number, or from the package library's own error text.
 */
#include "wizard/TextoErrorLibro.h"

namespace {

// The cell as the user finds it in the workbook: rows and columns counted from 1.
QString Celda(const workbook::SaveResult& resultado) {
    // The result counts from 0: row 0, column 3 reads "fila 1, columna 4".
    return QStringLiteral("fila %1, columna %2").arg(resultado.row + 1).arg(resultado.column + 1);
}

QString DaMotivo(const workbook::SaveResult& resultado) {
    switch (resultado.error) {
    case workbook::SaveError::None:
        // No error gives an empty reason, so the message ends after the newline.
        break;
    case workbook::SaveError::TooManyRows:
        return QStringLiteral("Una hoja no admite más de 65536 filas.");
    case workbook::SaveError::TooManyColumns:
        return QStringLiteral("Una hoja no admite más de 256 columnas.");
    case workbook::SaveError::NumberNotFinite:
        return QStringLiteral("El número de la %1 no es finito.").arg(Celda(resultado));
    case workbook::SaveError::BadSheetName:
        return QStringLiteral("El nombre de la hoja no es válido.");
    case workbook::SaveError::CannotCreate:
        return QStringLiteral("No se puede crear el fichero en esa carpeta.");
    case workbook::SaveError::CannotWrite:
        return QStringLiteral("No se pudo escribir el fichero.");
    }
    // Also reached for any value outside the listed cases.
    return QString();
}

QString TextoConMotivo(const QString& fichero, const QString& motivo) {
    return QStringLiteral("No se pudo grabar el libro :") + fichero + u'\n' + motivo;
}

} // namespace

QString DaTextoErrorLibro(const QString& fichero, const workbook::SaveResult& resultado) {
    return TextoConMotivo(fichero, DaMotivo(resultado));
}

QString DaTextoErrorLibro(const QString& fichero, workbook::Error error) {
    return TextoConMotivo(fichero, workbook::errorText(error));
}
