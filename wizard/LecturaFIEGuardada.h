#pragma once

#include "platform/FileStamp.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <QString>
#include <optional>

// The page-0 check reads the work file at every change of the budget file box, and a job's work
// file runs to hundreds of megabytes of photos. What the last reading gave is kept, and given to
// the document again while the file stays as it was (the same path and stamp): the document then
// holds what a reading would make of it, sharing the relations, and its error list gets the same
// messages, sharing their text.
class TLecturaFIEGuardada final {
public:
    // Reads the file into the document as LeeFicheroFIE does, or gives the document what the
    // last reading gave when the file has not changed since. `leido` tells whether the file was
    // read.
    TLecturaFIE Lee(TEstructuraCompletaCasaCapitulo& documento, const QString& fichero, bool& leido);
    // Lets go of the last reading, for a work file about to be written or deleted: it keeps the
    // relations and photos that the file held, which the document may no longer hold.
    void Olvida();

private:
    void Guarda(const QString& fichero, const platform::FileStamp& sello, TLecturaFIE lectura,
                bool conCabecera, const TEstructuraCompletaCasaCapitulo& documento, qsizetype erroresAntes);
    void Da(TEstructuraCompletaCasaCapitulo& documento) const;

    QString fichero_;
    std::optional<platform::FileStamp> sello_;
    TLecturaFIE lectura_ = TLecturaFIE::SinFichero;
    bool conCabecera_ = false;
    // The document as the reading left it: its budget file name, when the file held a header
    // block, is the file's, and its error list what the reading added.
    TEstructuraCompletaCasaCapitulo leido_;
};
