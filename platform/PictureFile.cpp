/*
 * Encodes a picture in memory in the format its file extension picks, then hands the bytes to
 * replaceFile, so a failed encoding never touches the file.
 */
#include "platform/PictureFile.h"

#include "platform/FileReplace.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace platform {
namespace {

// On Qt's scale of 0 to 100, where higher keeps more detail in a larger file.
constexpr int JpegQuality = 90;

// Only the text after the last dot counts: "photo.JPG" gives "jpg" and "archive.tar.gz" gives
// "gz", and both are written as JPEG.
const char* formatFor(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"png")
        return "PNG";
    if (extension == u"bmp")
        return "BMP";
    return "JPEG";
}

} // namespace

bool savePictureFile(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = formatFor(path);
    QImageWriter writer(&buffer, format);
    // Quality means compression to the other formats.
    if (format == "JPEG")
        writer.setQuality(JpegQuality);
    return writer.write(image) && replaceFile(path, bytes) == FileWriteError::None;
}

} // namespace platform
