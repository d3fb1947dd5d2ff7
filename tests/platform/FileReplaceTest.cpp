#include "platform/FileReplace.h"

#include "tests/support/FileBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedFileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::FileWriteError;

// A disk that fills half-way through the write, whether the bytes are fewer than a write buffer
// holds or more: the write fails, and the file that was there stays whole with nothing beside it.
TEST(FileReplace, AWriteCutShortFailsAndKeepsThePreviousFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("libro.xls"));
    for (const qsizetype size : {1500, 6000, 100000}) {
        SCOPED_TRACE(size);
        ASSERT_NO_FATAL_FAILURE(test_support::writeFileBytes(path, "previous"));
        FileWriteError error = FileWriteError::None;
        {
            const ScopedFileSizeLimit limit(1024);
            ASSERT_TRUE(limit.active());
            error = platform::replaceFile(path, QByteArray(size, 'x'));
        }
        EXPECT_EQ(error, FileWriteError::CannotWrite);
        EXPECT_EQ(test_support::readFileBytes(path), QByteArray("previous"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("libro.xls")});
    }
}

} // namespace
