/*
 * Appends little-endian integers and raw bytes to one buffer. Each method returns the writer so
 * calls chain, and the bytes land in call order. record and textRecords are built from u16, u32
 * and bytes. The free functions encode text for them.
 */
#include "workbook/vba/RecordWriter.h"

#include "platform/CodePage.h"

#include <QtEndian>

namespace workbook::vba {

RecordWriter& RecordWriter::u16(quint16 value) {
    // Converting first makes the bytes little-endian whatever the host's byte order.
    const quint16 little = qToLittleEndian(value);
    data_.append(reinterpret_cast<const char*>(&little), sizeof little);
    return *this;
}

RecordWriter& RecordWriter::u32(quint32 value) {
    const quint32 little = qToLittleEndian(value);
    data_.append(reinterpret_cast<const char*>(&little), sizeof little);
    return *this;
}

RecordWriter& RecordWriter::bytes(QByteArrayView data) {
    data_.append(data);
    return *this;
}

RecordWriter& RecordWriter::record(quint16 id, QByteArrayView data) {
    // The size counts only the data, not the 6-byte id and size header.
    return u16(id).u32(static_cast<quint32>(data.size())).bytes(data);
}

RecordWriter& RecordWriter::textRecords(quint16 id, quint16 unicodeId, const QString& text) {
    return record(id, codePageText(text)).record(unicodeId, utf16Text(text));
}

QByteArray codePageText(const QString& text) {
    return platform::windows1252().encode(text);
}

QByteArray utf16Text(const QString& text) {
    QByteArray bytes;
    // Each QChar becomes 2 bytes, so a character outside the basic plane is written as its two
    // surrogates. "Ab" gives 41 00 62 00.
    for (const QChar character : text) {
        const quint16 little = qToLittleEndian(character.unicode());
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    return bytes;
}

} // namespace workbook::vba
