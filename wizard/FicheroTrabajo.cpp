// The wizard's work file: read by the page-0 check, written by one writer, deleted by
// "Recargar". A work file that is there but cannot be read must never be written over.
#include "platform/MessageService.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/MensurixWizard.h"

#include <QFile>
#include <QFileInfo>

// Said once for each file that turns out unreadable, since the check runs at every keystroke
// in the budget file box.
void TMensurix_Wizard_Formulario::LeeFicheroTrabajo(const QString& fichero) {
    if (EstructuraCompleta->LeeFicheroFIE(fichero) != TLecturaFIE::Ilegible) {
        FicheroFIEIlegible.clear();
        return;
    }
    if (FicheroFIEIlegible == fichero)
        return;
    FicheroFIEIlegible = fichero;
    platform::messages().showMessage(QStringLiteral("No se pudo leer el fichero de trabajo :") + fichero);
}

bool TMensurix_Wizard_Formulario::GrabaFicheroFIE() {
    if (NombreFicheroFIE.isEmpty())
        return false;
    if (!FicheroFIEIlegible.isEmpty()) {
        platform::messages().showMessage(
            QStringLiteral("No se graba el fichero de trabajo porque no se pudo leer :") +
            FicheroFIEIlegible);
        return false;
    }
    if (!EstructuraCompleta->Exporta(NombreFicheroFIE)) {
        platform::messages().showMessage(QStringLiteral("No se pudo grabar el fichero de trabajo :") +
                                         NombreFicheroFIE);
        return false;
    }
    return true;
}

// False, after saying so, when the work file is there and stays.
bool TMensurix_Wizard_Formulario::BorraFicheroTrabajo() {
    if (!QFileInfo(NombreFicheroFIE).isFile())
        return true;
    if (!QFile::remove(NombreFicheroFIE)) {
        platform::messages().showMessage(QStringLiteral("No se pudo borrar el fichero de trabajo :") +
                                         NombreFicheroFIE);
        return false;
    }
    FicheroFIEIlegible.clear();
    return true;
}
