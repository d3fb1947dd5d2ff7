#include "workbook/WorkbookStream.h"

#include "workbook/BiffRecord.h"
#include "workbook/GlobalsRecords.h"
#include "workbook/SharedStringTable.h"
#include "workbook/SheetRecords.h"

namespace workbook {

QByteArray workbookStream(const Sheet& sheet) {
    // The sheet goes first so that its texts are in the table the globals hold.
    SharedStringTable texts;
    const QByteArray sheetRecords = sheetSubstream(sheet, texts);
    QByteArray stream;
    const qsizetype sheetOffsetAt = appendGlobals(stream, sheet.name, texts);
    patchU32(stream, sheetOffsetAt, static_cast<quint32>(stream.size()));
    stream += sheetRecords;
    return stream;
}

} // namespace workbook
