#pragma once

#include "workbook/Sheet.h"

#include <QList>
#include <QStringList>

namespace workbook_tests {

// A written workbook as python3-xlrd and python3-olefile see it.
struct ReadWorkbook {
    QStringList streams;
    qint64 workbookStreamSize = 0;
    // Whether the compound file keeps the workbook stream in its regular sectors, not in the
    // small-stream area.
    bool workbookStreamRegular = false;
    // The FONT records of the workbook globals.
    int fontRecords = 0;
    // The font names that the cell and style formats name, each once.
    QStringList formatFonts;
    // Empty cells read as empty texts; a row ends at its last cell.
    QList<workbook::Sheet> sheets;
};

// Reads every file in one run of Debian's Python; an empty list, with a test failure that shows
// Python's complaint, when it could not.
QList<ReadWorkbook> readWithXlrd(const QStringList& paths);

} // namespace workbook_tests
