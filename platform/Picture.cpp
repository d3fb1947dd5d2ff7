#include "platform/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace platform {
namespace {

// The format a graphic class writes; null when this platform cannot write it.
const char* writeFormat(GraphicClass kind) {
    switch (kind) {
    case GraphicClass::Bitmap:
        return "BMP";
    case GraphicClass::Jpeg:
        return "JPEG";
    case GraphicClass::Png:
    case GraphicClass::Imaging:
        return "PNG";
    case GraphicClass::Metafile:
        break;
    }
    return nullptr;
}

// The format a graphic class reads; empty to let the reader recognise any format it knows.
QByteArray readFormat(GraphicClass kind) {
    return kind == GraphicClass::Imaging ? QByteArray() : QByteArray(writeFormat(kind));
}

} // namespace

bool Picture::save(QByteArray& bytes) const {
    bytes.clear();
    if (!graphic_ || writeFormat(graphic_->kind) == nullptr)
        return false;
    if (graphic_->image.isNull())
        return true;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, writeFormat(graphic_->kind));
    return writer.write(graphic_->image);
}

bool Picture::load(GraphicClass kind, const QByteArray& bytes) {
    graphic_ = Graphic{kind, QImage()};
    if (bytes.isEmpty())
        return true;
    if (kind == GraphicClass::Metafile)
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, readFormat(kind));
    reader.setAutoDetectImageFormat(kind == GraphicClass::Imaging);
    QImage image;
    if (!reader.read(&image))
        return false;
    graphic_->image = image;
    return true;
}

} // namespace platform
