/*
 * Checks the byte layout of the stream that workbookStream writes for one sheet. records walks the
 * stream as records, each a little-endian two-byte id, a two-byte length and the body, up to the
 * EOF that ends the sheet after the globals. One test checks body sizes and every bucket of the
 * shared-text index against the text it points at. The other checks the zero padding after that
 * EOF and that the globals locate the sheet's BOF.
 */
#include "workbook/WorkbookStream.h"

#include "tests/support/QtPrinters.h"
#include "tests/workbook/SheetFixtures.h"

#include <QtEndian>
#include <gtest/gtest.h>

// What the readers in the other suites pass over: record sizes and the index of shared texts.
namespace {

using namespace workbook;
using namespace workbook_tests;

constexpr quint16 BofId = 0x0809;
constexpr quint16 EofId = 0x000A;
constexpr quint16 BoundSheetId = 0x0085;
constexpr quint16 ContinueId = 0x003C;
constexpr quint16 SstId = 0x00FC;
constexpr quint16 ExtSstId = 0x00FF;
constexpr quint16 WorksheetBof = 0x0010;

// position is the offset of the record's four-byte header in the stream; body excludes the header.
struct Record {
    quint16 id;
    qsizetype position;
    QByteArray body;
};

quint16 u16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The records of the globals and of the sheet, up to the sheet's EOF.
QList<Record> records(const QByteArray& stream) {
    QList<Record> found;
    int substreams = 0;
    // Stopping at the second EOF keeps padding from being parsed as records. A header cut short
    // ends the walk, and mid clips a body that runs past the stream.
    for (qsizetype at = 0; substreams < 2 && at + 4 <= stream.size();) {
        const quint16 length = u16At(stream, at + 2);
        found.append({u16At(stream, at), at, stream.mid(at + 4, length)});
        substreams += found.back().id == EofId;
        at += 4 + length;
    }
    return found;
}

// Gives the offset just past the record: a record at 100 with a 20-byte body ends at 124.
qsizetype end(const Record& record) {
    return record.position + 4 + record.body.size();
}

// Texts of the given lengths, each different from the first character on.
QStringList texts(int count, int length) {
    // Text i starts with the character 0x100 + i and is filled out with é. So all first characters
    // differ, and a bucket can be checked by its first character alone.
    QStringList made;
    for (int i = 0; i < count; ++i)
        made.append(QString(1, QChar(0x100 + i)) + QString(length - 1, u'\u00E9'));
    return made;
}

TEST(WorkbookStreamTest, EveryRecordFitsAndTheTextIndexPointsAtEachBucketsFirstText) {
    const struct {
        int count;
        int length;
    } cases[] = {{0, 1}, {5, 3}, {9, 3}, {40, 500}, {3000, 10}};
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.count);
        const QStringList written = texts(tested.count, tested.length);
        const QByteArray stream = workbookStream(textSheet(written));
        const QList<Record> all = records(stream);
        ASSERT_FALSE(all.isEmpty());
        for (const Record& record : all)
            EXPECT_LE(record.body.size(), 8224);

        const auto index =
            std::find_if(all.begin(), all.end(), [](const Record& r) { return r.id == ExtSstId; });
        ASSERT_NE(index, all.end());
        // The index follows the text table directly, after its SST record or its last CONTINUE.
        ASSERT_TRUE(std::prev(index)->id == ContinueId || std::prev(index)->id == SstId);
        // The body holds a two-byte texts-per-bucket count, then eight bytes per bucket: a
        // four-byte stream position, a two-byte offset within its record, and two bytes not
        // checked.
        const quint16 perBucket = u16At(index->body, 0);
        EXPECT_GE(perBucket, 8);
        const qsizetype buckets = (index->body.size() - 2) / 8;
        // There is one bucket per started group: 3,000 texts at 8 a bucket make 375, and no texts
        // make none.
        ASSERT_EQ(buckets, (written.size() + perBucket - 1) / perBucket);
        for (qsizetype bucket = 0; bucket < buckets; ++bucket) {
            const quint32 position = u32At(index->body, 2 + 8 * bucket);
            const quint16 offset = u16At(index->body, 6 + 8 * bucket);
            const QString& first = written[bucket * perBucket];
            // The position less the offset must be where an earlier text-table record starts, so
            // each bucket names the record holding its first text.
            const auto holder = std::find_if(
                all.begin(), index, [&](const Record& r) { return r.position + offset == position; });
            ASSERT_NE(holder, index) << "bucket " << bucket;
            EXPECT_TRUE(holder->id == SstId || holder->id == ContinueId);
            EXPECT_EQ(u16At(stream, position), first.size());
            EXPECT_EQ(stream.at(position + 2), 0x01);
            EXPECT_EQ(u16At(stream, position + 3), first.front().unicode());
        }
    }
}

// A short stream is padded to the size that keeps it out of a compound file's small-stream
// area, with zeros that no reader reaches: the sheet still starts where the globals say and the
// padding follows its EOF. A long stream gets none.
TEST(WorkbookStreamTest, OnlyZerosFollowTheSheetsEofUpToTheSmallestRegularStream) {
    Sheet headers = traceabilitySheet();
    headers.rows.resize(1);
    const struct {
        const char* name;
        Sheet sheet;
        bool padded;
    } cases[] = {
        {"headers only", headers, true},
        {"the table", traceabilitySheet(), true},
        {"3,000 texts", textSheet(texts(3000, 10)), false},
    };
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.name);
        const QByteArray stream = workbookStream(tested.sheet);
        const QList<Record> all = records(stream);
        ASSERT_FALSE(all.isEmpty());
        ASSERT_EQ(all.back().id, EofId);
        const qsizetype recordsEnd = end(all.back());
        // Only a stream under 4096 bytes is padded, and to exactly 4096. 3,000 ten-character texts
        // take more than that on their own.
        EXPECT_EQ(recordsEnd < 4096, tested.padded);
        EXPECT_EQ(stream.size(), std::max<qsizetype>(recordsEnd, 4096));
        EXPECT_EQ(stream.sliced(recordsEnd), QByteArray(stream.size() - recordsEnd, '\0'));

        const auto boundSheet =
            std::find_if(all.begin(), all.end(), [](const Record& r) { return r.id == BoundSheetId; });
        ASSERT_NE(boundSheet, all.end());
        // The sheet's entry starts with the offset of the sheet's BOF from the stream start. The
        // second field of that BOF gives the substream type.
        const quint32 sheetAt = u32At(boundSheet->body, 0);
        const auto sheetBof = std::find_if(
            all.begin(), all.end(), [&](const Record& r) { return r.position == sheetAt && r.id == BofId; });
        ASSERT_NE(sheetBof, all.end());
        EXPECT_EQ(u16At(sheetBof->body, 2), WorksheetBof);
    }
}

} // namespace
