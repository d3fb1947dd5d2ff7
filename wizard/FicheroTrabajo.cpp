// The wizard's work file: read by the page-0 check, written by one writer, deleted by
// "Recargar". A work file that is there but cannot be read must never be written over.
#include "platform/MessageService.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/MensurixWizard.h"

#include <QFile>
#include <QFileInfo>

namespace {

// So many lines are named at the most: a damaged file may fail every photo.
constexpr int LineasNombradas = 20;

// The lines, as the grids show them, of the relations whose photos read as no picture.
QStringList DaLineasFotosIlegibles(const TTodosCasaCapitulo& casas) {
    QStringList lineas;
    for (int posicion = 0; posicion < casas.DaTotal(); ++posicion) {
        const TCasaCapitulo& casa = *casas.DaCasaCapituloPosicion(posicion);
        if (casa.Imagen.EsIlegible())
            lineas.append(QString::number(casa.Numero != 0 ? casa.Numero : posicion + 1));
    }
    return lineas;
}

// "81", "81 y 95", "81, 95 y 120", or the first lines named and how many more.
QString EnumeraLineas(const QStringList& lineas) {
    if (lineas.size() > LineasNombradas) {
        return lineas.first(LineasNombradas).join(QStringLiteral(", ")) + QStringLiteral(" y otras ") +
               QString::number(lineas.size() - LineasNombradas);
    }
    if (lineas.size() == 1)
        return lineas.front();
    return lineas.first(lineas.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + lineas.back();
}

QString DaAvisoFotosIlegibles(const QStringList& lineas, const QString& fichero) {
    const QString texto =
        lineas.size() == 1
            ? QStringLiteral("No se pudo leer la foto de la relación de la linea %1; queda sin cambios "
                             "en el fichero de trabajo :")
            : QStringLiteral("No se pudieron leer las fotos de las relaciones de las lineas %1; quedan sin "
                             "cambios en el fichero de trabajo :");
    return texto.arg(EnumeraLineas(lineas)) + fichero;
}

} // namespace

// Said once for each file that turns out unreadable, since the check runs at every keystroke
// in the budget file box.
void TMensurix_Wizard_Formulario::LeeFicheroTrabajo(const QString& fichero) {
    bool leido = false;
    if (LecturaFIE.Lee(*EstructuraCompleta, fichero, leido) != TLecturaFIE::Ilegible) {
        FicheroFIEIlegible.clear();
        if (leido)
            AvisaFotosIlegibles(fichero);
        return;
    }
    if (FicheroFIEIlegible == fichero)
        return;
    FicheroFIEIlegible = fichero;
    platform::messages().showMessage(QStringLiteral("No se pudo leer el fichero de trabajo :") + fichero);
}

// A photo that reads as no picture is kept and written back as it came; the user is told which,
// once for as long as the readings find the same ones.
void TMensurix_Wizard_Formulario::AvisaFotosIlegibles(const QString& fichero) {
    const QStringList lineas = DaLineasFotosIlegibles(EstructuraCompleta->TodosCasaCapitulo);
    const QString aviso = lineas.isEmpty() ? QString() : DaAvisoFotosIlegibles(lineas, fichero);
    if (aviso == AvisoFotosIlegibles)
        return;
    AvisoFotosIlegibles = aviso;
    if (!aviso.isEmpty())
        platform::messages().showMessage(aviso);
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
    LecturaFIE.Olvida();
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
    LecturaFIE.Olvida();
    FicheroFIEIlegible.clear();
    return true;
}
