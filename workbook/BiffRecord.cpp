/*
 * Builds BIFF8 records as little-endian bytes. RecordBody gathers a record's fields through
 * chained calls, and appendRecord puts the record id and the body's length in front of them.
 * appendBof and appendEof frame each substream. patchU32 overwrites a value in place once its
 * position becomes known, such as a sheet offset that is set after the globals are written.
 */
#include "workbook/BiffRecord.h"

#include <QtEndian>
#include <bit>

namespace workbook {

namespace {

constexpr quint16 BofId = 0x0809;
constexpr quint16 EofId = 0x000A;
constexpr quint16 Biff8 = 0x0600;
// The build and year that the files of the version this format belongs to carry.
constexpr quint16 BuildNumber = 0x0DBB;
constexpr quint16 BuildYear = 0x07CC;
// Lowest version able to read the file: this one.
constexpr quint32 LowestVersion = 0x06;

// The value is converted into a local buffer of exactly sizeof(T) bytes, then appended, so
// u16(0x0809) appends 09 then 08.
template <typename T> void appendLittleEndian(QByteArray& bytes, T value) {
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

} // namespace

RecordBody& RecordBody::u8(quint8 value) {
    bytes_.append(static_cast<char>(value));
    return *this;
}

RecordBody& RecordBody::u16(quint16 value) {
    appendLittleEndian(bytes_, value);
    return *this;
}

RecordBody& RecordBody::u32(quint32 value) {
    appendLittleEndian(bytes_, value);
    return *this;
}

RecordBody& RecordBody::f64(double value) {
    // The double's bit pattern goes out as a 64-bit integer, so its IEEE 754 bytes are written
    // unchanged rather than converted to a number.
    appendLittleEndian(bytes_, std::bit_cast<quint64>(value));
    return *this;
}

RecordBody& RecordBody::utf16(QStringView text) {
    for (QChar c : text)
        u16(c.unicode());
    return *this;
}

RecordBody& RecordBody::shortText(QStringView text) {
    // The length byte counts UTF-16 units, not characters: "Arial" gives 05 and 01, then ten bytes
    // of text.
    return u8(static_cast<quint8>(text.size())).u8(0x01).utf16(text);
}

void appendRecord(QByteArray& stream, quint16 id, const RecordBody& body) {
    Q_ASSERT(body.bytes().size() <= MaxRecordBody);
    appendLittleEndian(stream, id);
    // An empty body, as in EOF, gives just the four header bytes 0A 00 00 00.
    appendLittleEndian(stream, static_cast<quint16>(body.bytes().size()));
    stream += body.bytes();
}

void patchU32(QByteArray& stream, qsizetype at, quint32 value) {
    // Writes in place without growing the stream, so the four bytes at the position must already
    // exist.
    qToLittleEndian(value, stream.data() + at);
}

void appendBof(QByteArray& stream, Substream substream) {
    // A 16-byte body: version, substream kind, build and year, a zero u32, then the lowest
    // version.
    appendRecord(stream, BofId,
                 RecordBody()
                     .u16(Biff8)
                     .u16(static_cast<quint16>(substream))
                     .u16(BuildNumber)
                     .u16(BuildYear)
                     .u32(0)
                     .u32(LowestVersion));
}

void appendEof(QByteArray& stream) {
    appendRecord(stream, EofId, RecordBody());
}

} // namespace workbook
