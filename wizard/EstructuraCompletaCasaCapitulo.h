#pragma once

#include "budget/NombresPropiedades.h"
#include "wizard/TodosCasaCapitulo.h"

#include <QString>
#include <QStringList>

// How a reading of the work file went.
enum class TLecturaFIE {
    SinFichero, // no name, or no such file: the document is untouched
    Ilegible,   // the file is there but could not be read: the document is untouched
    ConErrores, // read; the relation blocks held something unreadable (see Errores)
    Leido,      // read whole
};

// The relation document: the content of one work file.
class TEstructuraCompletaCasaCapitulo final {
public:
    TEstructuraCompletaCasaCapitulo() = default;
    TEstructuraCompletaCasaCapitulo(const TEstructuraCompletaCasaCapitulo&) = delete;
    // Copies the total, the property-name choice and every relation with its photo; the budget
    // file name and the error list stay this document's own.
    TEstructuraCompletaCasaCapitulo& operator=(const TEstructuraCompletaCasaCapitulo& otra);

    // Zeroes the total, deletes the relations and empties the property-name choice; the budget
    // file name and the error list stay.
    void Nulo();

    // Writes the document to the work file. The file is replaced only when the whole document
    // was written; otherwise the previous file stays and the result is false. An empty name
    // writes nothing.
    bool Exporta(const QString& fichero);
    // Reads the work file into the document, emptied first, unless there is no file to read or
    // it cannot be read. `conCabecera`, when given, tells whether the file held a header block:
    // a file without one leaves the budget file name as it was.
    TLecturaFIE LeeFicheroFIE(const QString& fichero, bool* conCabecera = nullptr);
    // The same, true only when the file was read whole.
    bool LeeEstructuraCompletaCasaCapituloFIE(const QString& fichero);
    // The same from lines that the caller gives, with the caller's error list.
    bool LeeEstructuraCompletaCasaCapituloLista(const QStringList& lineas, QStringList& errores);
    // The whole document as the work file's items, in place of the list's content.
    void ExportaLista(QStringList& lista) const;

    // Appends the header lines.
    void ExportaNombreFicheroBC3(QStringList& lista) const;
    // Reads every header block; true when a key was unknown.
    bool LeeNombreFicheroBC3(const QStringList& lineas, QStringList& errores);

    // What the readers could not read; only grows.
    QStringList Errores;
    QString NombreFicheroBC3;
    double ImporteTotalBC3 = 0;
    TTodosCasaCapitulo TodosCasaCapitulo;
    TNombresPropiedades NombresPropiedades;
};
