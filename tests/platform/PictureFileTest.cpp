#include "platform/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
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
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

TEST(PictureFile, TheNameChoosesTheFormatAndJpegIsTheRest) {
    const QTemporaryDir folder;
    struct Case {
        const char* name;
        const char* format;
    };
    const Case cases[] = {
        {"chart.jpg", "jpeg"}, {"chart.JPEG", "jpeg"}, {"chart", "jpeg"},    {"chart.txt", "jpeg"},
        {"chart.png", "png"},  {"chart.PNG", "png"},   {"chart.bmp", "bmp"}, {"chart.png.bmp", "bmp"},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(platform::savePictureFile(Picture(), path)) << c.name;
        EXPECT_EQ(FormatOf(path), QByteArray(c.format)) << c.name;
        EXPECT_EQ(QImage(path).size(), QSize(8, 6)) << c.name;
    }
}

TEST(PictureFile, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    const QTemporaryDir folder;
    EXPECT_FALSE(platform::savePictureFile(Picture(), folder.filePath(QStringLiteral("missing/chart.jpg"))));
    EXPECT_FALSE(platform::savePictureFile(Picture(), folder.path()));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

} // namespace
