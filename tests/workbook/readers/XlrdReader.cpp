/*
 * Runs an embedded Python script over all workbook paths in one process and turns its JSON output
 * into ReadWorkbook values. olefile supplies the stream names, the Workbook stream's size, whether
 * that stream sits in regular sectors, and the FONT records counted before the globals' end
 * record. xlrd supplies sheet names, cell types and values, and the fonts named by formats.
 * toWorkbook, toSheet and toCell map each file object, sheet and [type, value] pair in order.
 */
#include "tests/workbook/readers/XlrdReader.h"

#include "tests/support/ExternalPrograms.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace workbook_tests {

namespace {

// xlrd logs to standard output unless told otherwise, which would spoil the JSON.
const char* const Script = R"(
import json, struct, sys, olefile, xlrd

def globals_font_records(stream):
    count, at = 0, 0
    while at + 4 <= len(stream):
        record, length = struct.unpack_from("<HH", stream, at)
        if record == 0x000A:
            break
        count += record == 0x0031
        at += 4 + length
    return count

# Stored in the regular sectors: not shorter than the small-stream cutoff, and its chain in the
# allocation table as long as its size asks.
def regular_stream(ole, name):
    entry = next(kid for kid in ole.root.kids if kid.name == name)
    if entry.size < ole.minisectorcutoff:
        return False
    sectors, sector = 0, entry.isectStart
    while sector != olefile.ENDOFCHAIN and sectors < len(ole.fat):
        sectors, sector = sectors + 1, ole.fat[sector]
    return sector == olefile.ENDOFCHAIN and sectors == -(-entry.size // ole.sectorsize)

files = []
for path in sys.argv[1:]:
    ole = olefile.OleFileIO(path)
    streams = ["/".join(entry) for entry in ole.listdir()]
    size = ole.get_size("Workbook")
    regular = regular_stream(ole, "Workbook")
    fonts = globals_font_records(ole.openstream("Workbook").read())
    ole.close()
    # xlrd stands a dummy in for font index 4, which no format may name.
    book = xlrd.open_workbook(path, ragged_rows=True, formatting_info=True, logfile=sys.stderr)
    format_fonts = sorted({book.font_list[xf.font_index].name for xf in book.xf_list})
    sheets = [{"name": sheet.name,
               "rows": [[[cell.ctype, cell.value] for cell in sheet.row(r)] for r in range(sheet.nrows)]}
              for sheet in book.sheets()]
    files.append({"streams": streams, "size": size, "regular": regular, "fonts": fonts,
                  "formatFonts": format_fonts, "sheets": sheets})
json.dump(files, sys.stdout)
)";

// xlrd's cell type codes for text and number. Any other code falls through to the fallback in
// toCell.
constexpr int XlrdText = 1;
constexpr int XlrdNumber = 2;

workbook::Cell toCell(const QJsonArray& typeAndValue) {
    const int type = typeAndValue[0].toInt();
    if (type == XlrdText)
        return typeAndValue[1].toString();
    if (type == XlrdNumber)
        return typeAndValue[1].toDouble();
    // Anything but a blank shows its type, so that the comparison fails on it.
    const QString value = typeAndValue[1].toVariant().toString();
    // A blank cell has an empty value and becomes an empty text. Any other cell keeps its type and
    // value in the text, so for example type 3 with value 44000 becomes "<type 3: 44000>".
    return value.isEmpty() ? QString() : QStringLiteral("<type %1: %2>").arg(type).arg(value);
}

workbook::Sheet toSheet(const QJsonObject& json) {
    workbook::Sheet sheet{json[u"name"].toString(), {}};
    for (const QJsonValue& row : json[u"rows"].toArray()) {
        workbook::SheetRow cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(toCell(cell.toArray()));
        sheet.rows.append(cells);
    }
    return sheet;
}

ReadWorkbook toWorkbook(const QJsonObject& json) {
    ReadWorkbook workbook;
    for (const QJsonValue& stream : json[u"streams"].toArray())
        workbook.streams.append(stream.toString());
    // toInteger keeps stream sizes that do not fit in an int.
    workbook.workbookStreamSize = json[u"size"].toInteger();
    workbook.workbookStreamRegular = json[u"regular"].toBool();
    workbook.fontRecords = json[u"fonts"].toInt();
    for (const QJsonValue& font : json[u"formatFonts"].toArray())
        workbook.formatFonts.append(font.toString());
    for (const QJsonValue& sheet : json[u"sheets"].toArray())
        workbook.sheets.append(toSheet(sheet.toObject()));
    return workbook;
}

} // namespace

QList<ReadWorkbook> readWithXlrd(const QStringList& paths) {
    QByteArray output;
    const QString failure = test_support::runPython(
        QStringList{QStringLiteral("-c"), QString::fromUtf8(Script)} + paths, &output);
    if (!failure.isEmpty()) {
        ADD_FAILURE() << "xlrd could not read the workbooks: " << failure.toStdString();
        return {};
    }
    QList<ReadWorkbook> workbooks;
    // Output that is not a JSON array reads as an empty array. That gives an empty list without a
    // failure here, which the callers' size checks then catch.
    for (const QJsonValue& file : QJsonDocument::fromJson(output).array())
        workbooks.append(toWorkbook(file.toObject()));
    return workbooks;
}

} // namespace workbook_tests
