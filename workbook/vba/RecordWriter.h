#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace workbook::vba {

// Little-endian fields and the id-size-data records of the macro format's binary streams.
class RecordWriter final {
public:
    RecordWriter& u16(quint16 value);
    RecordWriter& u32(quint32 value);
    RecordWriter& bytes(QByteArrayView data);
    // An id, a 32-bit size, then the data.
    RecordWriter& record(quint16 id, QByteArrayView data);
    // A text record in the code page followed by its UTF-16 copy under an id of its own.
    RecordWriter& textRecords(quint16 id, quint16 unicodeId, const QString& text);

    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// The text in the project's code page and as UTF-16 little-endian.
QByteArray codePageText(const QString& text);
QByteArray utf16Text(const QString& text);

} // namespace workbook::vba
