#include "workbook/SheetRecords.h"

#include "workbook/BiffRecord.h"
#include "workbook/GlobalsRecords.h"

#include <algorithm>

namespace workbook {

namespace {

constexpr quint16 DimensionsId = 0x0200;
constexpr quint16 Window2Id = 0x023E;
constexpr quint16 LabelSstId = 0x00FD;
constexpr quint16 NumberId = 0x0203;

// Grid lines, headings, zeros, outline symbols shown; the sheet selected and active.
constexpr quint16 Window2Flags = 0x06B6;
constexpr quint16 DefaultGridColour = 64;

// The rows and columns in use, each range ending one past its last.
void appendDimensions(QByteArray& stream, const Sheet& sheet) {
    qsizetype columns = 0;
    for (const SheetRow& row : sheet.rows)
        columns = std::max(columns, row.size());
    appendRecord(stream, DimensionsId,
                 RecordBody()
                     .u32(0)
                     .u32(static_cast<quint32>(sheet.rows.size()))
                     .u16(0)
                     .u16(static_cast<quint16>(columns))
                     .u16(0));
}

// Seen from the first cell, at the default zoom.
void appendWindow2(QByteArray& stream) {
    appendRecord(stream, Window2Id,
                 RecordBody().u16(Window2Flags).u16(0).u16(0).u32(DefaultGridColour).u16(0).u16(0).u32(0));
}

RecordBody cellStart(qsizetype row, qsizetype column) {
    RecordBody body;
    body.u16(static_cast<quint16>(row)).u16(static_cast<quint16>(column)).u16(CellFormat);
    return body;
}

void appendCell(QByteArray& stream, qsizetype row, qsizetype column, const Cell& cell,
                SharedStringTable& texts) {
    if (const auto* number = std::get_if<double>(&cell)) {
        appendRecord(stream, NumberId, cellStart(row, column).f64(*number));
        return;
    }
    const QString& text = std::get<QString>(cell);
    if (!text.isEmpty())
        appendRecord(stream, LabelSstId, cellStart(row, column).u32(texts.add(text)));
}

} // namespace

QByteArray sheetSubstream(const Sheet& sheet, SharedStringTable& texts) {
    QByteArray stream;
    appendBof(stream, Substream::Worksheet);
    appendDimensions(stream, sheet);
    for (qsizetype row = 0; row < sheet.rows.size(); ++row)
        for (qsizetype column = 0; column < sheet.rows[row].size(); ++column)
            appendCell(stream, row, column, sheet.rows[row][column], texts);
    // The window's settings follow the cells: readers expect a sheet's records in that order.
    appendWindow2(stream);
    appendEof(stream);
    return stream;
}

} // namespace workbook
