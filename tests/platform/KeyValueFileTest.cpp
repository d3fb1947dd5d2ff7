/*
 * Tests a settings file of sections and key=value lines that is read, changed and saved while
 * every other line is kept in place. Each test puts raw bytes at a path in a temporary folder with
 * the fixture's write helper, opens a KeyValueFile there, reads or sets values, saves, and
 * compares the bytes that read returns. The checks cover lookups that ignore the case of sections
 * and keys, CRLF line ends on output, whole-number parsing with a fallback, Unicode files saved in
 * their own encoding, a named pipe that is not read, and a refused write that keeps the older
 * file.
 */
#include "platform/KeyValueFile.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedFileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::KeyValueFile;

class KeyValueFileTest : public ::testing::Test {
protected:
    // An ASSERT in a void helper only returns from the helper, so a failed open does not stop the
    // calling test.
    void write(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Gives an empty array when the file cannot be opened, so a missing file compares as no bytes.
    QByteArray read() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // Members initialise in declaration order, so folder already exists when this path is built
    // from it.
    QString path = folder.filePath(QStringLiteral("ajustes.cfg"));
    const QString section = QStringLiteral("Configuracion");
};

TEST_F(KeyValueFileTest, AMissingFileReadsAsDefaultsAndIsWrittenWithCrLf) {
    KeyValueFile file(path);
    // A missing file is not an error: every lookup gives its default.
    EXPECT_EQ(file.intValue(section, QStringLiteral("Version"), 0), 0);
    EXPECT_EQ(file.value(section, QStringLiteral("Texto")), QString());
    file.setValue(section, QStringLiteral("Version"), 7);
    file.setValue(section, QStringLiteral("Texto"), QStringLiteral("a=b#c"));
    ASSERT_TRUE(file.save());
    // Keys go out in the order they were set, under a new section header, and the '=' and '#'
    // inside the value stay part of the text.
    EXPECT_EQ(read(), QByteArray("[Configuracion]\r\nVersion=7\r\nTexto=a=b#c\r\n"));

    KeyValueFile again(path);
    // Asking for "version" and "CONFIGURACION" finds what was saved as "Version" and
    // "Configuracion", so neither section nor key lookup depends on case.
    EXPECT_EQ(again.intValue(section, QStringLiteral("version"), 0), 7);
    EXPECT_EQ(again.value(QStringLiteral("CONFIGURACION"), QStringLiteral("Texto")), QStringLiteral("a=b#c"));
}

TEST_F(KeyValueFileTest, SettingKeysKeepsEveryOtherLineInPlace) {
    // The source mixes CRLF and bare LF ends, a comment line, a key padded with spaces, a
    // lower-case section name and a byte above 0x7F.
    write("; notas\r\n[Otra]\r\nVersion=3\r\n\r\n[configuracion]\r\n Propia = mia "
          "\r\nVersion=6\r\n\r\n[Final]\n"
          "x=\xE9\n");
    KeyValueFile file(path);
    // The padded key and value are read trimmed, yet the line itself is written back untouched
    // below.
    EXPECT_EQ(file.value(section, QStringLiteral("Propia")), QStringLiteral("mia"));
    EXPECT_EQ(file.intValue(QStringLiteral("Otra"), QStringLiteral("Version"), 0), 3);
    file.setValue(section, QStringLiteral("Version"), 7);
    file.setValue(section, QStringLiteral("Nueva"), QStringLiteral("\u00F1"));
    file.setValue(QStringLiteral("Tercera"), QStringLiteral("k"), QStringLiteral("v"));
    ASSERT_TRUE(file.save());
    // Version is replaced where it stood. Nueva goes after the section's last key and before its
    // blank line. The unknown section Tercera is added at the end. Every line end becomes CRLF,
    // and each non-ASCII character comes back as a single byte.
    EXPECT_EQ(read(), QByteArray("; notas\r\n[Otra]\r\nVersion=3\r\n\r\n[configuracion]\r\n Propia = mia \r\n"
                                 "Version=7\r\nNueva=\xF1\r\n\r\n[Final]\r\nx=\xE9\r\n[Tercera]\r\nk=v\r\n"));
}

TEST_F(KeyValueFileTest, ANumberThatIsNotWholeReadsAsTheFallback) {
    // "7x" has trailing text and B is empty, so both give the fallback 5. The spaces around " -4 "
    // are accepted, and it gives -4.
    write("[Configuracion]\r\nA=7x\r\nB=\r\nC= -4 \r\n");
    KeyValueFile file(path);
    EXPECT_EQ(file.intValue(section, QStringLiteral("A"), 5), 5);
    EXPECT_EQ(file.intValue(section, QStringLiteral("B"), 5), 5);
    EXPECT_EQ(file.intValue(section, QStringLiteral("C"), 5), -4);
}

// Another program's section may hold what no 8-bit code page has: the file goes back in the
// encoding it came in, byte-order mark included.
TEST_F(KeyValueFileTest, AFileInUnicodeIsWrittenBackInItsOwnEncoding) {
    const QString otra = QStringLiteral("[Otra]\r\nNombre=\u5EFA\u7B51 \u0416\r\n");
    for (const auto encoding :
         {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        // WriteBom puts the byte-order mark in front, which is what the reader uses to recognise
        // the encoding.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        write(encoder.encode(otra + QStringLiteral("[Configuracion]\r\nVersion=6\r\n")));
        KeyValueFile file(path);
        file.setValue(section, QStringLiteral("Version"), 7);
        ASSERT_TRUE(file.save());
        // A second encoder, so that the expected bytes also begin with their byte-order mark.
        QStringEncoder expected(encoding, QStringConverter::Flag::WriteBom);
        EXPECT_EQ(read(),
                  QByteArray(expected.encode(otra + QStringLiteral("[Configuracion]\r\nVersion=7\r\n"))))
            << encoding;
    }
}

// Opening a pipe for reading waits for a writer. One is standing by here, so that a reader that
// opened the pipe would get a file rather than hang the test.
TEST_F(KeyValueFileTest, APipeOfThatNameIsNotRead) {
    // Creates a named pipe where the settings file would be.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Opening a pipe for writing blocks until a reader opens it, so this thread does the waiting
    // instead of the test.
    std::thread writer([this] {
        const int pipe = open(QFile::encodeName(path).constData(), O_WRONLY);
        const QByteArray text("[Configuracion]\r\nVersion=7\r\n");
        EXPECT_EQ(::write(pipe, text.constData(), text.size()), text.size());
        close(pipe);
    });

    // The default 0 rather than 7 shows that the pipe's content was not read.
    const KeyValueFile file(path);
    EXPECT_EQ(file.intValue(section, QStringLiteral("Version"), 0), 0);

    // Lets the writer finish when the pipe was left alone.
    const int reader = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    // The join must come after the read-side open above, which releases the writer's blocked open;
    // otherwise the join would never return.
    writer.join();
    close(reader);
}

// A refused write leaves the older file as it was, not emptied.
TEST_F(KeyValueFileTest, AWriteTheDiskRefusesKeepsTheOlderFile) {
    // The older file stays under 1024 bytes. The 2000-character value set below makes the new
    // content larger than that.
    const QByteArray older = "[Configuracion]\r\nVersion=7\r\nRejilla=" + QByteArray(200, '1') + "\r\n";
    write(older);
    KeyValueFile file(path);
    file.setValue(section, QStringLiteral("Rejilla"), QString(2000, u'2'));
    bool saved = true;
    {
        // The limit lives only for this block, so only the save runs under it.
        const ScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        saved = file.save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(read(), older);
    // Listing hidden entries as well shows that the failed save left no temporary file beside the
    // settings file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("ajustes.cfg")});
}

} // namespace
