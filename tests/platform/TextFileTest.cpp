/*
 * Tests text decoding, line splitting, reading and writing of line files, and StringList's file
 * loading and saving. decodeText chooses the encoding from a byte-order mark and otherwise reads
 * an 8-bit code page. splitLines breaks at CRLF, CR or LF. readTextLines gives an optional list
 * that is empty on failure, and writeTextLines writes the code page with CRLF after each line.
 */
#include "platform/TextFile.h"

#include "platform/StringList.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using test_support::readFileBytes;
using test_support::writeFileBytes;

TEST(TextFile, ByteOrderMarkDecidesTheEncoding) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each case encodes the same text; the case without a mark is read as the code page.
    const Case cases[] = {
        {"UTF-8", QByteArray("\xEF\xBB\xBF"
                             "a\xC3\xB1\xE2\x82\xAC")},
        {"UTF-16 LE", QByteArray("\xFF\xFE"
                                 "a\0\xF1\0\xAC\x20",
                                 8)},
        {"UTF-16 BE", QByteArray("\xFE\xFF"
                                 "\0a\0\xF1\x20\xAC",
                                 8)},
        {"code page", QByteArray("a\xF1\x80")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::decodeText(c.bytes), QString::fromUtf8("a\xC3\xB1\xE2\x82\xAC")) << c.name;
}

TEST(TextFile, LinesEndAtCrLfCrOrLf) {
    struct Case {
        const char* text;
        QStringList lines;
    };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), none;
    // A final line end adds no empty line, but each extra end does. "\r\r\n" is a CR followed by a
    // CRLF, and "\n\r" is two ends, not one.
    const Case cases[] = {
        {"", {}},
        {"a", {a}},
        {"a\r\nb", {a, b}},
        {"a\rb", {a, b}},
        {"a\nb", {a, b}},
        {"a\r\n", {a}},
        {"\n", {none}},
        {"a\n\nb\r\n", {a, none, b}},
        {"a\r\r\nb", {a, none, b}},
        {"a\n\rb", {a, none, b}},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lineas.txt"));
    for (const Case& c : cases) {
        EXPECT_EQ(platform::splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
        writeFileBytes(path, c.text);
        // Reading from a file must give the same lines as splitting the string.
        EXPECT_EQ(platform::readTextLines(path), c.lines) << "read from a file: " << c.text;
    }
}

// A file of megabytes is split into lines before its lines are decoded, on several threads: its
// lines must be those of the whole text decoded, whatever their ends and characters.
TEST(TextFile, ALongFileReadsAsItsWholeTextSplit) {
    const QByteArray ends[] = {"\r\n", "\r", "\n", "\n\n", "\r\r\n"};
    QByteArray bytes;
    // Lines of 0 to 699 bytes with five endings in turn, and a byte above 0x7F on every third
    // line, up to 3 MiB. The places where the text is cut for the threads therefore fall beside
    // many kinds of end and character.
    for (int line = 0; bytes.size() < 3 * 1024 * 1024; ++line) {
        QByteArray text(line % 700, static_cast<char>('a' + line % 26));
        if (line % 3 == 0 && !text.isEmpty())
            text[text.size() / 2] = static_cast<char>(0x80 + line % 128);
        bytes += text + ends[line % 5];
    }
    // The last line has no end, and its final byte is above 0x7F.
    bytes += "sin fin de linea \xF1";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("largo.txt"));
    writeFileBytes(path, bytes);
    const std::optional<QStringList> read = platform::readTextLines(path);
    ASSERT_TRUE(read.has_value());
    // Checked with EXPECT_TRUE, so a failure does not print two lists of megabytes.
    EXPECT_TRUE(*read == platform::splitLines(platform::decodeText(bytes)));
}

TEST(TextFile, WritesTheCodePageWithCrLfAfterEveryLineAndReadsItBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.txt"));
    const QStringList lines{QString::fromUtf8("a\xC3\xB1o"), QString(), QStringLiteral("x\ny"),
                            QString::fromUtf8("\xCE\xA9")};
    ASSERT_TRUE(platform::writeTextLines(path, lines));
    // A character outside the code page becomes '?', a line holding its own "\n" is written as it
    // is, and every line, the empty one included, is followed by CRLF.
    EXPECT_EQ(readFileBytes(path), QByteArray("a\xF1o\r\n\r\nx\ny\r\n?\r\n"));
    const std::optional<QStringList> read = platform::readTextLines(path);
    ASSERT_TRUE(read.has_value());
    // Reading back splits "x\ny" into two lines and keeps '?' in place of the lost character.
    EXPECT_EQ(*read, (QStringList{lines[0], QString(), QStringLiteral("x"), QStringLiteral("y"),
                                  QStringLiteral("?")}));
}

TEST(TextFile, FailuresAreReported) {
    QTemporaryDir folder;
    // A missing file gives no list, and a folder that does not exist makes the write fail.
    EXPECT_FALSE(platform::readTextLines(folder.filePath(QStringLiteral("missing.txt"))).has_value());
    EXPECT_FALSE(platform::writeTextLines(folder.filePath(QStringLiteral("no/such/folder/x.txt")), {}));
}

TEST(StringList, LoadsAndSavesTextFiles) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("l.txt"));
    // A UTF-8 byte-order mark, mixed line ends and no final end.
    writeFileBytes(path, "\xEF\xBB\xBF"
                         "uno\r\ndos\rUNO\ntres");

    platform::StringList plain;
    ASSERT_TRUE(plain.loadFromFile(path));
    EXPECT_EQ(plain.lines(), (QStringList{QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("UNO"),
                                          QStringLiteral("tres")}));

    platform::StringList sorted;
    sorted.setSorted(true);
    sorted.setIgnoreDuplicates(true);
    sorted.add(QStringLiteral("previo"));
    // Loading replaces "previo", drops "UNO" as a case-only duplicate of "uno", and sorts the
    // rest.
    ASSERT_TRUE(sorted.loadFromFile(path));
    EXPECT_EQ(sorted.lines(),
              (QStringList{QStringLiteral("dos"), QStringLiteral("tres"), QStringLiteral("uno")}));

    ASSERT_TRUE(sorted.saveToFile(path));
    EXPECT_EQ(readFileBytes(path), QByteArray("dos\r\ntres\r\nuno\r\n"));
    // A failed load leaves the earlier contents: count stays 3.
    EXPECT_FALSE(sorted.loadFromFile(folder.filePath(QStringLiteral("missing.txt"))));
    EXPECT_EQ(sorted.count(), 3);
}

} // namespace
