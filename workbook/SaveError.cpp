/*
 * Maps each save error to a short English text for developers. The row and column counts in these
 * texts match the limits that the sheet checks enforce.
 */
#include "workbook/SaveError.h"

namespace workbook {

QString saveErrorText(SaveError error) {
    switch (error) {
    case SaveError::None:
        return QStringLiteral("saved");
    case SaveError::TooManyRows:
        return QStringLiteral("more than 65,536 rows");
    case SaveError::TooManyColumns:
        return QStringLiteral("a row of more than 256 cells");
    case SaveError::NumberNotFinite:
        return QStringLiteral("a number cell that is not finite");
    case SaveError::BadSheetName:
        return QStringLiteral("a sheet name that a workbook does not allow");
    case SaveError::CannotCreate:
        return QStringLiteral("the file cannot be created in its folder");
    case SaveError::CannotWrite:
        return QStringLiteral("the file could not be written");
    }
    // Reached only for a value outside the enumeration, which gives an empty text.
    return QString();
}

} // namespace workbook
