#include "workbook/SharedStringTable.h"

#include "workbook/BiffRecord.h"
#include "workbook/CellTextLength.h"

#include <QtEndian>
#include <algorithm>

namespace workbook {

namespace {

constexpr quint16 SstId = 0x00FC;
constexpr quint16 ExtSstId = 0x00FF;
constexpr quint16 ContinueId = 0x003C;
constexpr qsizetype RecordHeader = 4;
// A text's length and flag byte, which must stay in one record.
constexpr qsizetype TextHeader = 3;
constexpr quint8 TwoByteCharacters = 0x01;
// Readers look a text up through the index by buckets of texts; few buckets keep the index
// in one record.
constexpr qsizetype WantedBuckets = 128;
constexpr qsizetype MinPerBucket = 8;
constexpr qsizetype MaxPerBucket = 0xFFFF;

// Where a bucket's first text starts: in the stream, and from the start of its record.
struct BucketStart {
    qsizetype position;
    qsizetype offset;
};

// Writes a record straight into the stream and starts a CONTINUE record whenever the body is
// full; each record's length is set as it closes.
class ContinuedRecord final {
public:
    ContinuedRecord(QByteArray& stream, quint16 id) : stream_(stream) { open(id); }

    qsizetype room() const { return MaxRecordBody - (stream_.size() - start_ - RecordHeader); }
    BucketStart here() const { return {stream_.size(), stream_.size() - start_}; }

    void append(const RecordBody& body) { stream_ += body.bytes(); }
    void next() {
        close();
        open(ContinueId);
    }
    void close() {
        qToLittleEndian(static_cast<quint16>(stream_.size() - start_ - RecordHeader),
                        stream_.data() + start_ + 2);
    }

private:
    void open(quint16 id) {
        start_ = stream_.size();
        appendRecord(stream_, id, RecordBody());
    }

    QByteArray& stream_;
    qsizetype start_ = 0;
};

// How many of the text's units fit in the room: a character of two units goes whole to the next
// record, as readers decode each record's characters on their own.
qsizetype unitsThatFit(QStringView text, qsizetype room) {
    const qsizetype count = std::min(text.size(), room / 2);
    return count > 0 && count < text.size() && text[count - 1].isHighSurrogate() ? count - 1 : count;
}

// The room a text's header and first character take, which must be in one record.
qsizetype textStart(QStringView text) {
    return TextHeader + (text.size() > 1 && text.front().isHighSurrogate() ? 4 : 2);
}

// A text's characters go on in the next record after a fresh flag byte, never splitting one.
void appendText(ContinuedRecord& record, QStringView text) {
    record.append(RecordBody().u16(static_cast<quint16>(text.size())).u8(TwoByteCharacters));
    while (!text.isEmpty()) {
        const qsizetype count = unitsThatFit(text, record.room());
        if (count == 0) {
            record.next();
            record.append(RecordBody().u8(TwoByteCharacters));
            continue;
        }
        record.append(RecordBody().utf16(text.first(count)));
        text = text.sliced(count);
    }
}

void appendIndex(QByteArray& stream, quint16 perBucket, const QList<BucketStart>& starts) {
    RecordBody body;
    body.u16(perBucket);
    for (const BucketStart& start : starts)
        body.u32(static_cast<quint32>(start.position)).u16(static_cast<quint16>(start.offset)).u16(0);
    appendRecord(stream, ExtSstId, body);
}

} // namespace

quint32 SharedStringTable::add(const QString& text) {
    ++cells_;
    const QString kept = cutToCellLength(text);
    const auto found = indexes_.constFind(kept);
    if (found != indexes_.constEnd())
        return *found;
    const auto index = static_cast<quint32>(texts_.size());
    indexes_.insert(kept, index);
    texts_.append(kept);
    return index;
}

void SharedStringTable::appendRecords(QByteArray& stream) const {
    const qsizetype perBucket =
        std::clamp((texts_.size() + WantedBuckets - 1) / WantedBuckets, MinPerBucket, MaxPerBucket);
    QList<BucketStart> starts;
    ContinuedRecord record(stream, SstId);
    record.append(RecordBody().u32(cells_).u32(static_cast<quint32>(texts_.size())));
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        if (record.room() < textStart(texts_[i]))
            record.next();
        if (i % perBucket == 0)
            starts.append(record.here());
        appendText(record, texts_[i]);
    }
    record.close();
    appendIndex(stream, static_cast<quint16>(perBucket), starts);
}

} // namespace workbook
