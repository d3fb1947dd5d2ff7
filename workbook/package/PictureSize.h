#pragma once

#include <QIODevice>
#include <QSize>

namespace workbook {

// The width and height in pixels of the picture in the stream, read from its current position;
// an invalid size when the stream holds no picture of a format we read.
QSize pictureSize(QIODevice& stream);

} // namespace workbook
