#pragma once

#include <QString>

namespace workbook {

// The text as a cell of either workbook format holds it: one longer than 32,767 UTF-16 units
// loses its end, so that a report is never lost, nor opened as damaged, over one long text. A
// character of two units is kept whole or left out, never cut in half.
QString cutToCellLength(const QString& text);

} // namespace workbook
