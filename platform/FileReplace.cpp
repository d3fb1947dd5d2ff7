#include "platform/FileReplace.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// A pipe, a FIFO or a character device cannot keep bytes on a disk and refuses the sync: that
// refusal is no failure of the write.
bool synced(int handle) {
    return ::fsync(handle) == 0 || errno == EINVAL || errno == EROFS;
}

// QSaveFile keeps small writes in its buffer, and its commit neither checks their flush nor the
// sync: a full disk would have an empty or cut file take the previous one's place. Each step is
// checked here first; on network file systems and with delayed allocation the disk's refusal
// only shows in the sync.
bool writeParts(QFileDevice& file, const QByteArrayList& parts) {
    for (const QByteArray& part : parts) {
        if (file.write(part) != part.size())
            return false;
    }
    return true;
}

bool writeWhole(QSaveFile& file, const QByteArrayList& parts) {
    return writeParts(file, parts) && file.flush() && synced(file.handle());
}

// A device, a FIFO or a socket is there to be written, not replaced: a regular file renamed over
// it would take the device's place for every later user, and the FIFO's reader would get nothing.
bool isSpecialFile(const QFileInfo& target) {
    return target.exists() && !target.isFile() && !target.isDir();
}

// How long a FIFO's reader is waited for: one started beside the writer has come by then.
constexpr auto fifoReaderWait = std::chrono::seconds(2);

bool isFifo(const QByteArray& name) {
    struct stat node {};
    return ::stat(name.constData(), &node) == 0 && S_ISFIFO(node.st_mode);
}

// A FIFO opened for writing waits for a reader, for ever when none comes, and the wizard would
// hang with it: a reader is waited for a while, then the FIFO is written as any file is.
bool openFifo(QFile& file, const QByteArray& name) {
    const auto deadline = std::chrono::steady_clock::now() + fifoReaderWait;
    int handle = -1;
    while ((handle = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (handle < 0)
        return false;
    if (::fcntl(handle, F_SETFL, 0) != 0 ||
        !file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
}

// As a shell's redirection writes: nothing is made where the target went meanwhile.
FileWriteError writeInPlace(const QString& path, const QByteArrayList& parts) {
    QFile file(path);
    const QByteArray name = QFile::encodeName(path);
    const bool opened =
        isFifo(name) ? openFifo(file, name)
                     : file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered);
    if (!opened)
        return FileWriteError::CannotCreate;
    const bool written = writeParts(file, parts) && synced(file.handle());
    file.close();
    return written && file.error() == QFileDevice::NoError ? FileWriteError::None
                                                           : FileWriteError::CannotWrite;
}

} // namespace

FileWriteError replaceFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback) {
    return replaceFile(path, QByteArrayList{bytes}, inPlaceFallback);
}

FileWriteError replaceFile(const QString& path, const QByteArrayList& parts, bool inPlaceFallback) {
    if (isSpecialFile(QFileInfo(path)))
        return writeInPlace(path, parts);
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlaceFallback);
    if (!file.open(QIODevice::WriteOnly))
        return FileWriteError::CannotCreate;
    if (!writeWhole(file, parts)) {
        // A cancelled commit drops the temporary file; written in place, the file is kept.
        file.cancelWriting();
        file.commit();
        return FileWriteError::CannotWrite;
    }
    return file.commit() ? FileWriteError::None : FileWriteError::CannotWrite;
}

} // namespace platform
