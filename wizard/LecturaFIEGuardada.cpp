#include "wizard/LecturaFIEGuardada.h"

TLecturaFIE TLecturaFIEGuardada::Lee(TEstructuraCompletaCasaCapitulo& documento, const QString& fichero,
                                     bool& leido) {
    leido = false;
    // Taken before the reading: a change while the file is read makes the next check read it again.
    const std::optional<platform::FileStamp> sello = platform::fileStamp(fichero);
    if (sello && sello_ && fichero == fichero_ && *sello == *sello_) {
        Da(documento);
        return lectura_;
    }
    Olvida();
    const qsizetype erroresAntes = documento.Errores.size();
    bool conCabecera = false;
    const TLecturaFIE lectura = documento.LeeFicheroFIE(fichero, &conCabecera);
    leido = lectura == TLecturaFIE::Leido || lectura == TLecturaFIE::ConErrores;
    if (leido && sello)
        Guarda(fichero, *sello, lectura, conCabecera, documento, erroresAntes);
    return lectura;
}

void TLecturaFIEGuardada::Guarda(const QString& fichero, const platform::FileStamp& sello,
                                 TLecturaFIE lectura, bool conCabecera,
                                 const TEstructuraCompletaCasaCapitulo& documento, qsizetype erroresAntes) {
    fichero_ = fichero;
    sello_ = sello;
    lectura_ = lectura;
    conCabecera_ = conCabecera;
    leido_ = documento;
    leido_.NombreFicheroBC3 = documento.NombreFicheroBC3;
    leido_.Errores = documento.Errores.mid(erroresAntes);
}

void TLecturaFIEGuardada::Olvida() {
    fichero_.clear();
    sello_.reset();
    leido_.Nulo();
    leido_.Errores.clear();
}

// As a reading: the document is emptied and takes the file's content; the budget file name stays
// when the file has no header block.
void TLecturaFIEGuardada::Da(TEstructuraCompletaCasaCapitulo& documento) const {
    documento = leido_;
    if (conCabecera_)
        documento.NombreFicheroBC3 = leido_.NombreFicheroBC3;
    documento.Errores.append(leido_.Errores);
}
