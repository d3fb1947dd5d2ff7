/*
 * Saves a sheet as .xls. It checks the limits, builds the Workbook stream, wraps that stream in a
 * compound file in memory, and then hands the bytes to the file replacement.
 */
#include "workbook/XlsFile.h"

#include "platform/FileReplace.h"
#include "workbook/SheetLimits.h"
#include "workbook/WorkbookStream.h"
#include "workbook/container/CompoundFile.h"

namespace workbook {

SaveResult writeXlsFile(const QString& path, const Sheet& sheet) {
    const SaveResult limits = checkXlsLimits(sheet);
    if (!limits.ok())
        return limits;
    const QByteArray file = compoundFile({{QByteArrayLiteral("Workbook"), workbookStream(sheet)}});
    // An empty result is how compoundFile reports a libgsf failure.
    if (file.isEmpty())
        return {SaveError::CannotWrite};
    const platform::FileWriteError written = platform::replaceFile(path, file);
    if (written == platform::FileWriteError::None)
        return {};
    // Any other write error is reported as CannotWrite.
    return {written == platform::FileWriteError::CannotCreate ? SaveError::CannotCreate
                                                              : SaveError::CannotWrite};
}

} // namespace workbook
