#include "platform/Picture.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A BMP file with a 40-byte information header and a palette of `colours` entries, followed by
// the given pixel data (rows, or run-length codes).
QByteArray Bmp(qint32 width, qint32 height, quint16 bits, quint32 compression, const QByteArray& pixels,
               quint32 colours = 0) {
    QByteArray header(54 + 4 * colours, '\0');
    char* h = header.data();
    const auto put32 = [h](int at, quint32 value) { qToLittleEndian(value, h + at); };
    const auto put16 = [h](int at, quint16 value) { qToLittleEndian(value, h + at); };
    h[0] = 'B';
    h[1] = 'M';
    put32(2, static_cast<quint32>(header.size() + pixels.size()));
    put32(10, static_cast<quint32>(header.size()));
    put32(14, 40);
    put32(18, static_cast<quint32>(width));
    put32(22, static_cast<quint32>(height));
    put16(26, 1);
    put16(28, bits);
    put32(30, compression);
    put32(46, colours);
    for (quint32 i = 0; i < colours; ++i)
        put32(54 + 4 * static_cast<int>(i), i == 0 ? 0x000000FFu : 0x0000FF00u);
    return header + pixels;
}

constexpr quint32 Rgb = 0;
constexpr quint32 Rle8 = 1;

// A damaged photo in a work file: a few bytes whose header claims a large picture. The image
// reader would fill in what is missing, and the picture would then be written back in full.
TEST(Picture, ABitmapMustHoldThePixelsItsHeaderClaims) {
    // 2 x 2 from four codes: two pixels of colour 0, end of row, two of colour 1, end of picture.
    const QByteArray runs("\x02\x00\x00\x00\x02\x01\x00\x01", 8);
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize loaded; // empty: refused
    };
    const Case cases[] = {
        {"whole rows", Bmp(4, 3, 24, Rgb, QByteArray(36, '\x7f')), QSize(4, 3)},
        {"top-down whole rows", Bmp(4, -3, 24, Rgb, QByteArray(36, '\x7f')), QSize(4, 3)},
        {"the last row missing", Bmp(4, 3, 24, Rgb, QByteArray(24, '\x7f')), QSize()},
        {"a width of 589828 over the bytes of 4", Bmp(589828, 3, 24, Rgb, QByteArray(36, '\x7f')), QSize()},
        {"row size times height past 64 bits", Bmp(0x7fffffff, -0x7fffffff, 32, Rgb, QByteArray(36, '\0')),
         QSize()},
        {"run-length codes", Bmp(2, 2, 8, Rle8, runs, 2), QSize(2, 2)},
        {"run-length codes ending a 10000 x 10000 picture at once",
         Bmp(10000, 10000, 8, Rle8, QByteArray("\x00\x01", 2), 2), QSize()},
    };
    for (const Case& c : cases) {
        platform::Picture picture;
        EXPECT_EQ(picture.load(platform::GraphicClass::Bitmap, c.bytes), !c.loaded.isEmpty()) << c.name;
        EXPECT_EQ(picture.image().size(), c.loaded.isEmpty() ? QSize(0, 0) : c.loaded) << c.name;
        EXPECT_TRUE(picture.hasGraphic()) << c.name;
    }
}

} // namespace
