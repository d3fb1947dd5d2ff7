#pragma once

#include <QImage>
#include <QString>

// A bitmap as Base64 text: the picture written as a BMP file, encoded in lines of 76 characters
// separated by CR LF. The empty text for a null picture.
QString Base64FromBitmap(const QImage& bitmap);

// Reads a picture from such a text into the bitmap (line breaks are ignored). A text of 100
// characters or fewer, or one that does not hold a BMP file, leaves the bitmap as it was.
void BitmapFromBase64(const QString& texto, QImage& bitmap);
