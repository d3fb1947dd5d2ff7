#include "plugin/IconoBoton.h"

#include "platform/FileReplace.h"
#include "platform/Resource.h"
#include "platform/TempFolder.h"

#include <QFileInfo>

namespace {

const QString kNombreIcono = QStringLiteral("Quorvin.png");

// Written whole or not at all, so a failed write leaves no broken icon to be found next time.
bool EscribeIcono(const QString& ruta) {
    const QByteArray icono = platform::resourceData(QStringLiteral("ICONO_QUORVIN"));
    return !icono.isEmpty() && platform::replaceFile(ruta, icono) == platform::FileWriteError::None;
}

} // namespace

QString DaFicheroIcono(const QString& carpetaLibreria) {
    const QString junto = carpetaLibreria + QLatin1Char('/') + kNombreIcono;
    if (QFileInfo::exists(junto))
        return junto;
    const QString temporal = platform::userTempFolder() + kNombreIcono;
    if (QFileInfo::exists(temporal) || EscribeIcono(temporal))
        return temporal;
    return QString();
}
