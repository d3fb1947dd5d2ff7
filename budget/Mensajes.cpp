/*
 * Passes message-box texts to the platform message service, builds temporary-file paths and a
 * local HTTP script address.
 */
#include "budget/Mensajes.h"

#include "platform/CodePage.h"
#include "platform/MessageService.h"
#include "platform/TempFolder.h"

// Shows the text converted from the system code page, ignores title and flags, and always returns
// 1.
qint32 ApplicationMessageBox(const QByteArray& texto, const QByteArray& /*titulo*/, qint32 /*flags*/) {
    platform::messages().showMessage(platform::fromSystemCodePage(texto));
    return 1;
}

QString NombreTemporal(const QString& nombre) {
    return platform::userTempFolder() + nombre;
}

void MuestraMensaje(const QString& /*texto*/, const platform::StringList& /*lista*/) {
    platform::messages().showMessage(QStringLiteral("MuestraMensaje"));
}

void EmbedForm(QObject* /*control*/, QObject* /*formulario*/) {
    platform::messages().showMessage(QStringLiteral("EmbedForm"));
}

void DebugMsg(const QVariant& /*valor*/) {}

// An empty name gives "b5d" as the path segment.
QString PrefijoHTTP(const QString& nombre) {
    return QStringLiteral("http://localhost/") + (nombre.isEmpty() ? QStringLiteral("b5d") : nombre) +
           QStringLiteral("/funciones.php");
}
