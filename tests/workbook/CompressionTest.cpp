#include "workbook/vba/Compression.h"

#include "tests/workbook/Decompression.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using testing_support::decompress;
using workbook::vba::compress;

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// The format's own worked examples: a text without repeats, one with repeats at many distances,
// and one long run. Our output must decompress to the input, and the examples' bytes to theirs;
// it need not be the same bytes, since among equally long repeats any may be chosen.
TEST(Compression, TheFormatsWorkedExamples) {
    struct Case {
        const char* name;
        QByteArray decompressed;
        QByteArray compressed;
    };
    const Case cases[] = {
        {"no compression", "abcdefghijklmnopqrstuv.",
         hex("0119B00061626364656667680069"
             "6A6B6C6D6E6F70007172737475762E")},
        {"normal compression", "#aaabcdefaaaaghijaaaaaklaaamnopqaaaaaaaaaaaarstuvwxyzaaa",
         hex("012FB000236161616263646582660070616768696A013808616B6C00306D6E6F70067102700410727374757610"
             "7778797A003C")},
        {"maximum compression", QByteArray(73, 'a'), hex("0103B002614500")},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(decompress(c.compressed), c.decompressed) << c.name;
        const QByteArray ours = compress(c.decompressed);
        EXPECT_EQ(decompress(ours), c.decompressed) << c.name;
        EXPECT_EQ(ours.size(), c.compressed.size()) << c.name;
    }
}

QByteArray randomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray repeated(QByteArrayView pattern, qsizetype size) {
    QByteArray bytes;
    while (bytes.size() < size)
        bytes.append(pattern);
    return bytes.left(size);
}

// Chunk borders, raw chunks and the copy token's changing split between offset and length bits
// are where a compressor goes wrong; each input here crosses one of them.
TEST(Compression, EveryInputComesBackWhole) {
    struct Case {
        const char* name;
        QByteArray input;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one byte", "x"},
        {"one full chunk of one byte", QByteArray(4096, 'a')},
        {"a run crossing into a second chunk", QByteArray(4100, 'a')},
        {"a pattern across three chunks", repeated("Sub Volver()\r\n", 10000)},
        {"random bytes fill a raw chunk", randomBytes(4096, 1)},
        {"a raw chunk then a short random tail", randomBytes(4096 + 300, 2)},
        {"a repeat found only far back in the chunk",
         randomBytes(200, 3) + QByteArray(3000, 'z') + randomBytes(200, 3)},
        {"a repeat longer than the longest token", randomBytes(40, 5) + repeated(randomBytes(7, 6), 3000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decompress(compress(c.input)), c.input) << c.name;
}

TEST(Compression, ChunkHeadersCarryTheSignatureAndTheKind) {
    const QByteArray text = repeated("abc", 5000);
    const QByteArray compressed = compress(text);
    EXPECT_EQ(compressed[0], '\x01');
    EXPECT_EQ(quint8(compressed[2]) & 0xF0, 0xB0); // compressed, signature 0b011
    const QByteArray raw = compress(randomBytes(4096, 7));
    EXPECT_EQ(raw.size(), 1 + 2 + 4096);
    EXPECT_EQ(quint8(raw[2]) & 0xF0, 0x30);
    EXPECT_EQ(quint8(raw[1]) | (quint8(raw[2]) & 0x0F) << 8, 4095);
}

// A short last chunk that will not compress is stored raw, and a raw chunk is always 4096 bytes,
// so the tail comes back padded with zeros.
TEST(Compression, AShortIncompressibleTailIsARawChunkPaddedWithZeros) {
    QByteArray incompressible;
    for (int first = 0; incompressible.size() < 4000; ++first)
        for (int second = 0; second < 256 && incompressible.size() < 4000; ++second)
            incompressible.append(char(first)).append(char(second));
    ASSERT_EQ(incompressible.size(), 4000);
    const auto back = decompress(compress(incompressible));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->size(), 4096);
    EXPECT_EQ(back->left(4000), incompressible);
    EXPECT_EQ(back->mid(4000), QByteArray(96, '\0'));
}

} // namespace
