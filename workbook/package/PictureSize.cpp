/*
 * Asks QImageReader for the picture's size; when it cannot read the stream, the size is invalid.
 */
#include "workbook/package/PictureSize.h"

#include <QImageReader>

namespace workbook {

QSize pictureSize(QIODevice& stream) {
    QImageReader reader(&stream);
    return reader.canRead() ? reader.size() : QSize();
}

} // namespace workbook
