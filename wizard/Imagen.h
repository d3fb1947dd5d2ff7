#pragma once

#include "platform/Picture.h"

#include <QString>

// The photo of a relation: a picture, the kind of graphic it holds and its text form, the
// Base64 text in which the photo travels through grid cells and the work file.
class TImagen final {
public:
    // Kinds of graphic, as the work file and the grids know them.
    enum : int { Ninguno = 0, Bitmap = 1, JPEG = 2, PNG = 3, WIC = 4, Metafile = 5 };

    TImagen() = default;
    TImagen(const TImagen&) = delete;
    TImagen& operator=(const TImagen&) = delete;

    // Copies the other's graphic (by content) and kind; the text form stays this photo's own.
    void Asigna(const TImagen& otra);
    // Makes the text form anew from the picture and sets the kind by the graphic it holds. With
    // no graphic the stored text form is given back as it was; a graphic that cannot be
    // written gives the empty text.
    QString ConvierteBitmapTexto();
    // Decodes the text into the picture as a graphic of the kind (0 empties the picture and
    // leaves the kind). False when the bytes are not a file of the kind's format, or the kind
    // is unknown; the picture then holds an empty graphic of that kind.
    bool ConvierteTextoBitmap(int tipo, const QString& texto);

    QString Texto;
    platform::Picture Picture;
    int Tipo = Ninguno;
};
