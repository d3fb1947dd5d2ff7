#include "platform/FileReplace.h"

#include <QSaveFile>

namespace platform {

FileWriteError replaceFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback) {
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlaceFallback);
    // Unbuffered, a write that a full disk cuts short says so; a buffered one is flushed at the
    // commit, which puts a cut-short file in the old one's place as if complete.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileWriteError::CannotCreate;
    if (file.write(bytes) != bytes.size() || !file.commit())
        return FileWriteError::CannotWrite;
    return FileWriteError::None;
}

} // namespace platform
