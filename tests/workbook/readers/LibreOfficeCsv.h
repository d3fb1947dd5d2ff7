#pragma once

#include "workbook/Sheet.h"

#include <QList>
#include <QStringList>

namespace workbook_tests {

// The first sheet of each workbook as LibreOffice converts it to CSV, in one headless run with
// a profile of its own: quoted fields as texts, other fields as numbers, an empty field as an
// empty text; a row ends at its last field that is not empty. An empty list, with a test
// failure, when the conversion failed.
QList<QList<workbook::SheetRow>> convertWithLibreOffice(const QStringList& paths);

} // namespace workbook_tests
