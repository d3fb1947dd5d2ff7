#include "workbook/WorkbookStream.h"

#include "tests/support/QtPrinters.h"
#include "tests/workbook/SheetFixtures.h"

#include <QtEndian>
#include <gtest/gtest.h>

// What the readers in the other suites pass over: record sizes and the index of shared texts.
namespace {

using namespace workbook;
using namespace workbook_tests;

constexpr quint16 ContinueId = 0x003C;
constexpr quint16 SstId = 0x00FC;
constexpr quint16 ExtSstId = 0x00FF;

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

QList<Record> records(const QByteArray& stream) {
    QList<Record> found;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const quint16 length = u16At(stream, at + 2);
        found.append({u16At(stream, at), at, stream.mid(at + 4, length)});
        at += 4 + length;
    }
    return found;
}

// Texts of the given lengths, each different from the first character on.
QStringList texts(int count, int length) {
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
        EXPECT_EQ(all.back().position + 4 + all.back().body.size(), stream.size());
        for (const Record& record : all)
            EXPECT_LE(record.body.size(), 8224);

        const auto index =
            std::find_if(all.begin(), all.end(), [](const Record& r) { return r.id == ExtSstId; });
        ASSERT_NE(index, all.end());
        ASSERT_TRUE(std::prev(index)->id == ContinueId || std::prev(index)->id == SstId);
        const quint16 perBucket = u16At(index->body, 0);
        EXPECT_GE(perBucket, 8);
        const qsizetype buckets = (index->body.size() - 2) / 8;
        ASSERT_EQ(buckets, (written.size() + perBucket - 1) / perBucket);
        for (qsizetype bucket = 0; bucket < buckets; ++bucket) {
            const quint32 position = u32At(index->body, 2 + 8 * bucket);
            const quint16 offset = u16At(index->body, 6 + 8 * bucket);
            const QString& first = written[bucket * perBucket];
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

} // namespace
