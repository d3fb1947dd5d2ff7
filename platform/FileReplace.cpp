#include "platform/FileReplace.h"

#include <QSaveFile>

namespace platform {

FileWriteError replaceFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback) {
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlaceFallback);
    if (!file.open(QIODevice::WriteOnly))
        return FileWriteError::CannotCreate;
    if (file.write(bytes) != bytes.size() || !file.commit())
        return FileWriteError::CannotWrite;
    return FileWriteError::None;
}

} // namespace platform
