/*
 * Tests savePictureFile, which writes a QImage to a path and reports success. FormatOf sniffs the
 * written bytes, so the checks see the real format rather than the one the name suggests. Picture
 * gives a small solid image. Noise gives an image that compresses so poorly that its PNG outgrows
 * a 1024-byte limit.
 */
#include "platform/PictureFile.h"

#include "tests/support/FileBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedFileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage Picture() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 254));
    return image;
}

// The format the file's bytes are, whatever its name says.
QByteArray FormatOf(const QString& path) {
    QImageReader reader(path);
    // The reader ignores the suffix and judges by the bytes alone.
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

TEST(PictureFile, TheNameChoosesTheFormatAndJpegIsTheRest) {
    const QTemporaryDir folder;
    struct Case {
        const char* name;
        const char* format;
    };
    // Only the last suffix counts, without regard to case, so ".png.bmp" gives BMP. A name with no
    // suffix, or an unknown one, is written as JPEG.
    const Case cases[] = {
        {"chart.jpg", "jpeg"}, {"chart.JPEG", "jpeg"}, {"chart", "jpeg"},    {"chart.txt", "jpeg"},
        {"chart.png", "png"},  {"chart.PNG", "png"},   {"chart.bmp", "bmp"}, {"chart.png.bmp", "bmp"},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(platform::savePictureFile(Picture(), path)) << c.name;
        EXPECT_EQ(FormatOf(path), QByteArray(c.format)) << c.name;
        // Reading the file back gives the original 8 x 6 picture.
        EXPECT_EQ(QImage(path).size(), QSize(8, 6)) << c.name;
    }
}

TEST(PictureFile, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    const QTemporaryDir folder;
    // Both a path under a missing folder and a path that is the folder itself fail.
    EXPECT_FALSE(platform::savePictureFile(Picture(), folder.filePath(QStringLiteral("missing/chart.jpg"))));
    EXPECT_FALSE(platform::savePictureFile(Picture(), folder.path()));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    // The folder is still a directory and stays empty: no partial or temporary file remains.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Noise, so that the file's size follows the picture's: PNG cannot squeeze it.
QImage Noise(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return image;
}

// Past a file-size limit, as on a full disk, a picture smaller than the file's buffer fails as a
// larger one does, and neither leaves anything but the older picture.
TEST(PictureFile, APictureTheDiskRefusesKeepsTheOlderOne) {
    // Even side 40 means 1600 pixels of noise, at least 4800 bytes of colour at three bytes a
    // pixel, already past the 1024-byte limit; side 200 is far larger.
    for (const int side : {40, 200}) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.png"));
        // The older picture is written before the limit takes hold.
        ASSERT_TRUE(platform::savePictureFile(Picture(), path));
        const QByteArray older = test_support::readFileBytes(path);

        bool saved = true;
        {
            const ScopedFileSizeLimit limit(1024);
            ASSERT_TRUE(limit.active());
            saved = platform::savePictureFile(Noise(side), path);
        }

        EXPECT_FALSE(saved) << side;
        EXPECT_EQ(test_support::readFileBytes(path), older) << side;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList{QStringLiteral("chart.png")})
            << side;
    }
}

} // namespace
