#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Writes the picture in the format its file name asks for: PNG for ".png", BMP for ".bmp", and
// JPEG for ".jpg", ".jpeg", any other extension or none, letter case aside. False when the file
// could not be written; whatever was there before is then left as it was.
bool savePictureFile(const QImage& image, const QString& path);

} // namespace platform
