#include "platform/FileRead.h"

#include "tests/support/FileBytes.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// A regular file, also through a link, is read whole; anything else is refused with the reason,
// before it is opened: a FIFO that no one writes would otherwise be waited on for ever.
TEST(FileRead, OnlyARegularFileIsReadAndARefusalSaysWhy) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("datos.bin"));
    const QByteArray bytes("uno\r\n\0dos\xFF", 10);
    test_support::writeFileBytes(file, bytes);
    const QString link = folder.filePath(QStringLiteral("enlace"));
    ASSERT_TRUE(QFile::link(file, link));
    const QString fifo = folder.filePath(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("carpeta")));

    struct Case {
        const char* name;
        QString path;
        std::optional<QByteArray> bytes;
        const char* reason; // none: the system's own words
    };
    const Case cases[] = {
        {"a regular file", file, bytes, ""},
        {"a link to it", link, bytes, ""},
        {"a FIFO", fifo, std::nullopt, "it is not a regular file"},
        {"a folder", folder.filePath(QStringLiteral("carpeta")), std::nullopt, "it is a folder"},
        {"nothing there", folder.filePath(QStringLiteral("falta.bin")), std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        const platform::FileBytes read = platform::readRegularFile(c.path);
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        if (c.reason)
            EXPECT_EQ(read.error, QString::fromUtf8(c.reason)) << c.name;
        else
            EXPECT_FALSE(read.error.isEmpty()) << c.name;
    }
}

} // namespace
