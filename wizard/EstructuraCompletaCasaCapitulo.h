#pragma once

#include "budget/NombresPropiedades.h"
#include "wizard/TodosCasaCapitulo.h"

#include <QString>
#include <QStringList>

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
    // Reads the work file into the document, emptied first. False when the name is empty, the
    // file does not exist or cannot be read (the document is then untouched), or when the
    // relation blocks held something unreadable.
    bool LeeEstructuraCompletaCasaCapituloFIE(const QString& fichero);
    // The same from lines that the caller gives, with the caller's error list.
    bool LeeEstructuraCompletaCasaCapituloLista(const QStringList& lineas, QStringList& errores);
    // The whole document as the work file's items, in place of the list's content.
    void ExportaLista(QStringList& lista);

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
