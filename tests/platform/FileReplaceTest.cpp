#include "platform/FileReplace.h"

#include "tests/support/FileBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedFileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::FileWriteError;

constexpr rlim_t Limit = 1024;
// Writes below this size stay in the file's buffer until it is closed: the size where the
// disk's refusal used to go unseen.
constexpr qsizetype Buffered = 16 * 1024;

QStringList Entries(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// Past a file-size limit, as on a full disk, a write of any size is refused whole: the older file
// keeps its bytes and no temporary file is left beside it. Below the limit the write goes through.
TEST(FileReplace, AWriteTheDiskRefusesKeepsTheOlderFileWhateverItsSize) {
    struct Case {
        qsizetype size;
        FileWriteError expected;
    };
    const Case cases[] = {
        {Limit / 2, FileWriteError::None},        {Limit + 1, FileWriteError::CannotWrite},
        {8 * 1024, FileWriteError::CannotWrite},  {Buffered - 1, FileWriteError::CannotWrite},
        {Buffered, FileWriteError::CannotWrite},  {Buffered + 1, FileWriteError::CannotWrite},
        {64 * 1024, FileWriteError::CannotWrite},
    };
    for (const Case& c : cases) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("datos.bin"));
        const QByteArray older(300, 'o');
        ASSERT_EQ(platform::replaceFile(path, older), FileWriteError::None);
        const QByteArray newer(c.size, 'n');

        FileWriteError written = FileWriteError::None;
        {
            const ScopedFileSizeLimit limit(Limit);
            ASSERT_TRUE(limit.active());
            written = platform::replaceFile(path, newer);
        }

        EXPECT_EQ(written, c.expected) << c.size;
        const QByteArray after = test_support::readFileBytes(path);
        const QByteArray& expected = c.expected == FileWriteError::None ? newer : older;
        EXPECT_EQ(after.size(), expected.size()) << c.size;
        EXPECT_TRUE(after == expected) << c.size;
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("datos.bin")}) << c.size;
    }
}

TEST(FileReplace, AFileThatCannotBeMadeIsToldApart) {
    const QTemporaryDir folder;
    EXPECT_EQ(platform::replaceFile(folder.filePath(QStringLiteral("falta/datos.bin")), "x"),
              FileWriteError::CannotCreate);
    EXPECT_EQ(platform::replaceFile(folder.path(), "x"), FileWriteError::CannotCreate);
    EXPECT_TRUE(Entries(folder).isEmpty());
}

} // namespace
