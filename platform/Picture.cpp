#include "platform/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>
#include <type_traits>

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

// A little-endian field, read byte by byte: the sanitizer build's bounds warning does not see the
// size checks that come before.
template <typename T> qint64 fieldAt(const QByteArray& bytes, qsizetype offset) {
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned value = 0;
    for (qsizetype i = static_cast<qsizetype>(sizeof(T)) - 1; i >= 0; --i)
        value = static_cast<Unsigned>(value << 8 | static_cast<uchar>(bytes.at(offset + i)));
    return static_cast<T>(value);
}

// True when a BMP file claims more pixels than its bytes can give. The image reader fills in
// whatever the file lacks, so without this a few bytes of a damaged work file could stand for a
// picture of any size, which would then be written back in full. Uncompressed rows must all be
// there; run-length codes may end the picture early or skip over it, and are allowed at most
// 255 pixels a byte, more than any photo of the view needs.
bool bitmapClaimsTooMuch(const QByteArray& bytes) {
    constexpr qsizetype fileHeader = 14;
    constexpr qsizetype coreHeader = 12;
    if (bytes.size() < fileHeader + 4 + coreHeader || !bytes.startsWith("BM"))
        return false; // the reader refuses it on its own
    const qint64 pixelsAt = fieldAt<quint32>(bytes, 10);
    const bool core = fieldAt<quint32>(bytes, fileHeader) == coreHeader;
    if (!core && bytes.size() < fileHeader + 20)
        return false;
    const qint64 width = core ? fieldAt<quint16>(bytes, 18) : std::abs(fieldAt<qint32>(bytes, 18));
    const qint64 height = core ? fieldAt<quint16>(bytes, 20) : std::abs(fieldAt<qint32>(bytes, 22));
    const qint64 bitsPerPixel = fieldAt<quint16>(bytes, core ? 24 : 28);
    const qint64 compression = core ? 0 : fieldAt<quint32>(bytes, 30);
    const qint64 pixelBytes = std::max<qint64>(0, bytes.size() - pixelsAt);
    constexpr qint64 runLength8 = 1;
    constexpr qint64 runLength4 = 2;
    if (compression == runLength8 || compression == runLength4)
        return width * height > 255 * pixelBytes;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return height > 0 && rowBytes > pixelBytes / height;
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
    if (kind == GraphicClass::Metafile || (kind == GraphicClass::Bitmap && bitmapClaimsTooMuch(bytes)))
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
