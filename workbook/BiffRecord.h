#pragma once

#include <QByteArray>
#include <QStringView>
#include <QtGlobal>

namespace workbook {

// The most a record's body may hold; longer data goes on in CONTINUE records.
inline constexpr qsizetype MaxRecordBody = 8224;

// A record's body, its fields little-endian.
class RecordBody final {
public:
    RecordBody& u8(quint8 value);
    RecordBody& u16(quint16 value);
    RecordBody& u32(quint32 value);
    RecordBody& f64(double value);
    // The characters only, two bytes each.
    RecordBody& utf16(QStringView text);
    // A length byte, the flag byte of two-byte characters, the characters.
    RecordBody& shortText(QStringView text);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Appends the record: its id, the body's length, the body.
void appendRecord(QByteArray& stream, quint16 id, const RecordBody& body);

// Overwrites four bytes at the position with the value, little-endian.
void patchU32(QByteArray& stream, qsizetype at, quint32 value);

// What a substream holds, as its BOF record says.
enum class Substream : quint16 {
    Globals = 0x0005,
    Worksheet = 0x0010,
};

// The records that open and close every substream.
void appendBof(QByteArray& stream, Substream substream);
void appendEof(QByteArray& stream);

} // namespace workbook
