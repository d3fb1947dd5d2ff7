/*
 * Reads a file whole, refusing folders and other entries that are no regular file before any open.
 */
#include "platform/FileRead.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

FileBytes readRegularFile(const QString& path) {
    const QFileInfo info(path);
    // A missing path passes this check, so that the failed open below gives the reason.
    if (info.exists() && !info.isFile())
        return {std::nullopt,
                info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    return {std::move(bytes), {}};
}

} // namespace platform
