#include "platform/PictureFile.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace platform {
namespace {

constexpr int JpegQuality = 90;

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray format = formatFor(path);
    QImageWriter writer(&file, format);
    // Quality means compression to the other formats.
    if (format == "JPEG")
        writer.setQuality(JpegQuality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
