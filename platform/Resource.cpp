/*
 * Opens the resource path read-only and reads it whole, so a failed open gives an empty array.
 */
#include "platform/Resource.h"

#include <QFile>

namespace platform {

QByteArray resourceData(const QString& name) {
    QFile resource(QStringLiteral(":/") + name);
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

} // namespace platform
