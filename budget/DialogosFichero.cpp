/*
 * Wraps the platform message service's open and save file dialogs for budget files. Both dialogs
 * are built from the same request through Peticion, and each function copies its result out only
 * when the returned name is not empty.
 */
#include "budget/DialogosFichero.h"

#include "platform/MessageService.h"

namespace {

platform::FileDialogRequest Peticion(const QString& filtro, const QString& carpeta) {
    platform::FileDialogRequest peticion;
    peticion.filter = filtro;
    peticion.defaultExtension = QStringLiteral("B5D");
    peticion.initialPath = carpeta;
    return peticion;
}

} // namespace

QString AsignaFiltro(bool /*opcion*/) {
    return QStringLiteral("Archivos B5D|*.B5D") + QStringLiteral("|Archivos BC3|*.BC3") +
           QStringLiteral("|Archivos Excel|*.xlsx");
}

bool PideFichero(QString& fichero, const QString& filtro, const QString& carpeta, bool opcion) {
    const QString elegido = platform::messages().askOpenFileName(
        Peticion(filtro.isEmpty() ? AsignaFiltro(opcion) : filtro, carpeta));
    // An empty name is taken to mean the dialog was cancelled.
    if (elegido.isEmpty())
        return false;
    fichero = elegido;
    return true;
}

bool PideFicheroGuardar(QString& fichero, qint32& indiceFiltro) {
    const platform::SaveFileChoice eleccion =
        platform::messages().askSaveFile(Peticion(AsignaFiltro(false), {}));
    if (eleccion.fileName.isEmpty())
        return false;
    fichero = eleccion.fileName;
    indiceFiltro = eleccion.filterIndex;
    return true;
}
