/*
 * Tests userTempFolder. A set TMPDIR is returned with exactly one trailing '/'. Without TMPDIR the
 * function gives a real directory, since lstat does not follow links, with mode 0700, owned by the
 * current user and the same on a second call. The fixture saves TMPDIR before each test and puts
 * the saved value back afterwards.
 */
#include "platform/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override { saved = qgetenv("TMPDIR"); }
    void TearDown() override { qputenv("TMPDIR", saved); }
    QByteArray saved;
};

TEST_F(TempFolderTest, TmpdirWinsAndGetsAFinalSeparator) {
    qputenv("TMPDIR", "/some/where");
    EXPECT_EQ(platform::userTempFolder(), QStringLiteral("/some/where/"));
    qputenv("TMPDIR", "/some/where/");
    EXPECT_EQ(platform::userTempFolder(), QStringLiteral("/some/where/"));
}

TEST_F(TempFolderTest, WithoutTmpdirTheFolderIsPrivateAndStable) {
    qunsetenv("TMPDIR");
    const QString folder = platform::userTempFolder();
    ASSERT_TRUE(folder.endsWith(QLatin1Char('/')));
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
    EXPECT_EQ(platform::userTempFolder(), folder);
}

} // namespace
