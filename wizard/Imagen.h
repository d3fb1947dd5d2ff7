#pragma once

#include "platform/Picture.h"

#include <QImage>
#include <QString>

// The photo of a relation: a picture, the kind of graphic it holds and its text form, the
// Base64 text in which the photo travels through grid cells and the work file.
//
// A photo of the view weighs megabytes, and its text form more: the text form of each content
// of the picture is made once and kept with what it reads back as, and copies share both, as
// they share the picture's pixels until one side changes them.
class TImagen final {
public:
    // Kinds of graphic, as the work file and the grids know them.
    enum : int { Ninguno = 0, Bitmap = 1, JPEG = 2, PNG = 3, WIC = 4, Metafile = 5 };

    // The text form of the picture held, and the bitmap that a reading of that text gives: null
    // when the text reads as no bitmap, or when it is not known.
    struct TTextoBitmap {
        QString Texto;
        QImage Bitmap;
    };

    TImagen() = default;
    TImagen(const TImagen&) = delete;
    TImagen& operator=(const TImagen&) = delete;

    // Copies the other's graphic (by content) and kind; the text form stays this photo's own.
    void Asigna(const TImagen& otra);
    // Makes the text form from the picture and sets the kind by the graphic it holds. With
    // no graphic the stored text form is given back as it was; a graphic that cannot be
    // written gives the empty text.
    QString ConvierteBitmapTexto();
    // What ConvierteBitmapTexto would give, and what that text reads back as, without storing
    // the text form or the kind: for readers of a photo that other relations may share.
    TTextoBitmap DaTextoBitmap() const;
    // Decodes the text into the picture as a graphic of the kind (0 empties the picture and
    // leaves the kind). False when the bytes are not a file of the kind's format, or the kind
    // is unknown; the picture then holds an empty graphic of that kind, and the photo keeps the
    // text (see EsIlegible).
    bool ConvierteTextoBitmap(int tipo, const QString& texto);
    // A photo's text from the work file or a grid cell, decoded as a bitmap. A text that reads as
    // no picture leaves the photo without a picture, holding that text (see EsIlegible); false
    // then.
    bool LeeTextoFoto(const QString& texto);
    // The same as ConvierteTextoBitmap of a bitmap, given what `texto` reads as, as DaTextoBitmap
    // told it: the text need not be decoded again.
    void AsignaBitmapLeido(const QString& texto, const QImage& bitmap);
    // Holds the same graphic, content and kind: a copy of the other or of what it was copied from.
    bool MismaImagen(const TImagen& otra) const;
    // True while the photo holds no picture but a text that read as none: the text of a damaged
    // photo goes back to the work file as it came, until a new picture takes its place, and no
    // photo is lost without a word. Copies carry it; its text form is that text.
    bool EsIlegible() const;

    QString Texto;
    platform::Picture Picture;
    int Tipo = Ninguno;

private:
    // The text form of one content of the picture, known by its key, and its reading.
    struct TFormaTexto {
        qint64 Clave = 0;
        platform::GraphicClass Clase = platform::GraphicClass::Bitmap;
        TTextoBitmap Forma;
    };

    bool FormaVigente() const;
    void HazForma() const;

    mutable TFormaTexto forma_;
    // The text that read as no picture; empty when the last text read was a picture.
    QString ilegible_;
};
