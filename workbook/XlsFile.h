#pragma once

#include "workbook/SaveError.h"
#include "workbook/Sheet.h"

#include <QString>

namespace workbook {

// Writes the sheet as a one-sheet .xls workbook (a BIFF8 "Workbook" stream in a compound
// file), texts and numbers as the sheet has them but for a text longer than a cell holds, which
// is cut to fit. A sheet beyond the format's limits writes nothing. The workbook replaces an
// existing file only once complete; a failure keeps it.
SaveResult writeXlsFile(const QString& path, const Sheet& sheet);

} // namespace workbook
