/*
 * Checks how DaFicheroIcono finds the button's icon for a library folder. It takes a Quorvin.png
 * beside the library first, then one in the temporary folder. Otherwise it writes the
 * ICONO_QUORVIN resource into the temporary folder, and gives an empty path when that write fails.
 * The fixture gives each test its own folders and points TMPDIR at its temporary one, so that is
 * where the code looks and writes.
 */
#include "plugin/IconoBoton.h"

#include "platform/Resource.h"
#include "tests/support/ScopedFileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A library folder and a temporary folder ($TMPDIR) of the test's own.
class IconoBoton : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before it is changed so that TearDown can restore the process's value.
        savedTmpdir = qgetenv("TMPDIR");
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("lib"));
        QDir(root.path()).mkpath(QStringLiteral("tmp"));
        // Set only after both folders exist, so the temporary folder named is there unless a test
        // points elsewhere.
        qputenv("TMPDIR", QFile::encodeName(temporaryFolder()));
    }
    void TearDown() override { qputenv("TMPDIR", savedTmpdir); }

    QString libraryFolder() const { return root.filePath(QStringLiteral("lib")); }
    QString temporaryFolder() const { return root.filePath(QStringLiteral("tmp")); }
    QString inLibrary() const { return libraryFolder() + QStringLiteral("/Quorvin.png"); }
    QString inTemporary() const { return temporaryFolder() + QStringLiteral("/Quorvin.png"); }

    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    QByteArray savedTmpdir;
};

TEST_F(IconoBoton, TheResourceIsA48By48PictureWithAlpha) {
    const QImage icon = QImage::fromData(platform::resourceData(QStringLiteral("ICONO_QUORVIN")), "PNG");
    EXPECT_EQ(icon.size(), QSize(48, 48));
    EXPECT_TRUE(icon.hasAlphaChannel());
}

TEST_F(IconoBoton, TheFileBesideTheLibraryWinsOverTheTemporaryOne) {
    write(inLibrary(), "beside");
    write(inTemporary(), "temporary");
    // The file found is returned by path; neither file is rewritten.
    EXPECT_EQ(DaFicheroIcono(libraryFolder()), inLibrary());
    EXPECT_EQ(read(inLibrary()), QByteArray("beside"));
    EXPECT_EQ(read(inTemporary()), QByteArray("temporary"));
}

TEST_F(IconoBoton, AFileInTheTemporaryFolderIsUsedUnchanged) {
    write(inTemporary(), "not the resource");
    EXPECT_EQ(DaFicheroIcono(libraryFolder()), inTemporary());
    EXPECT_EQ(read(inTemporary()), QByteArray("not the resource"));
}

TEST_F(IconoBoton, WithNoFileTheResourceIsWrittenOnceIntoTheTemporaryFolder) {
    EXPECT_EQ(DaFicheroIcono(libraryFolder()), inTemporary());
    EXPECT_EQ(read(inTemporary()), platform::resourceData(QStringLiteral("ICONO_QUORVIN")));
    EXPECT_FALSE(QFile::exists(inLibrary()));

    // The next load finds that file and leaves it alone.
    write(inTemporary(), "changed since");
    EXPECT_EQ(DaFicheroIcono(libraryFolder()), inTemporary());
    EXPECT_EQ(read(inTemporary()), QByteArray("changed since"));
}

TEST_F(IconoBoton, NoFileWhenTheTemporaryFolderCannotBeWritten) {
    // This folder is never created, so the resource cannot be written and no path comes back.
    qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(DaFicheroIcono(libraryFolder()).isEmpty());
}

// A write the disk cut short left an empty icon that every later load took as found.
TEST_F(IconoBoton, AWriteTheDiskRefusesLeavesNoFileAndTheNextLoadWritesIt) {
    {
        // While the limit holds, the resource cannot be written whole, so the call returns no
        // path. The check after the scope shows that no partial file is left for the next load to
        // take as found.
        const ScopedFileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        EXPECT_TRUE(DaFicheroIcono(libraryFolder()).isEmpty());
    }
    EXPECT_TRUE(QDir(temporaryFolder()).isEmpty());
    EXPECT_EQ(DaFicheroIcono(libraryFolder()), inTemporary());
    EXPECT_EQ(read(inTemporary()), platform::resourceData(QStringLiteral("ICONO_QUORVIN")));
}

} // namespace
