/*
 * Cuts at the last dot after the last slash: "a.b/c" with ".txt" gives "a.b/c.txt".
 */
#include "platform/FileNames.h"

namespace platform {

QString changeFileExtension(const QString& path, const QString& extension) {
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot >= nameStart ? path.left(dot) : path) + extension;
}

} // namespace platform
