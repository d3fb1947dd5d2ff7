#include "workbook/WorkbookStream.h"

#include "workbook/BiffRecord.h"
#include "workbook/GlobalsRecords.h"
#include "workbook/SharedStringTable.h"
#include "workbook/SheetRecords.h"

namespace workbook {

namespace {

// A compound file keeps a shorter stream in its small-stream area, where a workbook is not
// looked for by every reader. Readers stop at the sheet's EOF, so zeros past it are never read.
constexpr qsizetype SmallestStream = 4096;

} // namespace

QByteArray workbookStream(const Sheet& sheet) {
    // The sheet goes first so that its texts are in the table the globals hold.
    SharedStringTable texts;
    const QByteArray sheetRecords = sheetSubstream(sheet, texts);
    QByteArray stream;
    const qsizetype sheetOffsetAt = appendGlobals(stream, sheet.name, texts);
    patchU32(stream, sheetOffsetAt, static_cast<quint32>(stream.size()));
    stream += sheetRecords;
    if (stream.size() < SmallestStream)
        stream.append(SmallestStream - stream.size(), '\0');
    return stream;
}

} // namespace workbook
