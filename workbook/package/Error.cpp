/*
 * Maps each Error value to the Spanish message shown to the user; None gives an empty text.
 */
#include "workbook/package/Error.h"

namespace workbook {

QString errorText(Error error) {
    switch (error) {
    case Error::None:
        return {};
    case Error::FileNotReadable:
        return QStringLiteral("No se puede leer el libro.");
    case Error::NotAPackage:
        return QStringLiteral("El archivo no es un libro de Excel.");
    case Error::PartMissing:
        return QStringLiteral("Al libro le falta una parte necesaria.");
    case Error::PartMalformed:
        return QStringLiteral("Una parte del libro está dañada.");
    case Error::SheetNameInvalid:
        return QStringLiteral("El nombre de la hoja no es válido o ya existe.");
    case Error::PictureUnreadable:
        return QStringLiteral("No se puede leer la imagen.");
    case Error::DrawingNotEditable:
        return QStringLiteral("La hoja ya tiene un dibujo que no se puede modificar.");
    case Error::PackageNotWritten:
        return QStringLiteral("No se puede componer el libro.");
    case Error::FileNotWritable:
        return QStringLiteral("No se puede escribir el archivo del libro.");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; it gives
    // an empty text like None.
    return {};
}

} // namespace workbook
