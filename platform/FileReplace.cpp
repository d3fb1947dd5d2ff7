#include "platform/FileReplace.h"

#include <QSaveFile>
#include <unistd.h>

namespace platform {
namespace {

// QSaveFile keeps small writes in its buffer, and its commit neither checks their flush nor the
// sync: a full disk would have an empty or cut file take the previous one's place. Each step is
// checked here first; on network file systems and with delayed allocation the disk's refusal
// only shows in the sync.
bool writeWhole(QSaveFile& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

FileWriteError replaceFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback) {
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlaceFallback);
    if (!file.open(QIODevice::WriteOnly))
        return FileWriteError::CannotCreate;
    if (!writeWhole(file, bytes)) {
        // A cancelled commit drops the temporary file; written in place, the file is kept.
        file.cancelWriting();
        file.commit();
        return FileWriteError::CannotWrite;
    }
    return file.commit() ? FileWriteError::None : FileWriteError::CannotWrite;
}

} // namespace platform
