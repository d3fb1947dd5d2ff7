#include "workbook/GlobalsRecords.h"

#include "workbook/BiffRecord.h"

namespace workbook {

namespace {

constexpr quint16 CodePageId = 0x0042;
constexpr quint16 Window1Id = 0x003D;
constexpr quint16 FontId = 0x0031;
constexpr quint16 XfId = 0x00E0;
constexpr quint16 StyleId = 0x0293;
constexpr quint16 BoundSheetId = 0x0085;

constexpr quint16 Utf16CodePage = 1200;

// Readers expect at least five fonts, and number them skipping 4: a format's font index from 4
// on names the record before it. Every format here names the first, whose index is its own.
constexpr int FontRecords = 5;
constexpr quint16 CellFont = 0;

void appendCodePage(QByteArray& stream) {
    appendRecord(stream, CodePageId, RecordBody().u16(Utf16CodePage));
}

// Position and size in twips; scroll bars and sheet tabs shown; the first sheet active and
// selected; tabs take 60 % of the bar.
void appendWindow1(QByteArray& stream) {
    appendRecord(
        stream, Window1Id,
        RecordBody().u16(360).u16(270).u16(14940).u16(9150).u16(0x0038).u16(0).u16(0).u16(1).u16(600));
}

// 10 points, normal weight, the window's text colour.
void appendFont(QByteArray& stream) {
    appendRecord(
        stream, FontId,
        RecordBody().u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0).shortText(u"Arial"));
}

// The cell font, the General number format, bottom-aligned, no borders, default colours;
// a style format is its own parent, a cell format has the first style as parent.
void appendXf(QByteArray& stream, bool style) {
    appendRecord(stream, XfId,
                 RecordBody()
                     .u16(CellFont)
                     .u16(0)
                     .u16(style ? 0xFFF5 : 0x0001)
                     .u8(0x20)
                     .u8(0)
                     .u8(0)
                     .u8(0)
                     .u32(0)
                     .u32(0)
                     .u16(0x20C0));
}

// The built-in style "Normal" on the first style format.
void appendStyle(QByteArray& stream) {
    appendRecord(stream, StyleId, RecordBody().u16(0x8000).u8(0).u8(0xFF));
}

// A visible worksheet; the offset of its BOF is set later.
qsizetype appendBoundSheet(QByteArray& stream, const QString& name) {
    const qsizetype offsetAt = stream.size() + 4;
    appendRecord(stream, BoundSheetId, RecordBody().u32(0).u8(0).u8(0).shortText(name));
    return offsetAt;
}

} // namespace

qsizetype appendGlobals(QByteArray& stream, const QString& sheetName, const SharedStringTable& texts) {
    appendBof(stream, Substream::Globals);
    appendCodePage(stream);
    appendWindow1(stream);
    for (int i = 0; i < FontRecords; ++i)
        appendFont(stream);
    for (quint16 i = 0; i < CellFormat; ++i)
        appendXf(stream, true);
    appendXf(stream, false);
    appendStyle(stream);
    const qsizetype offsetAt = appendBoundSheet(stream, sheetName);
    texts.appendRecords(stream);
    appendEof(stream);
    return offsetAt;
}

} // namespace workbook
