#pragma once

#include <QByteArray>
#include <QString>

class QObject;
class QVariant;
namespace platform {
class StringList;
}

// Shows the text (system code page) in the plain message dialog; the caption and the flags
// are not used. Always 1.
qint32 ApplicationMessageBox(const QByteArray& texto, const QByteArray& titulo, qint32 flags);

// The name inside the user's temporary folder.
QString NombreTemporal(const QString& nombre);

// Helpers kept for the module's other users; they only announce themselves.
void MuestraMensaje(const QString& texto, const platform::StringList& lista);
void EmbedForm(QObject* control, QObject* formulario);
void DebugMsg(const QVariant& valor);
// The address of the functions page of a service name ("b5d" when empty).
QString PrefijoHTTP(const QString& nombre);
