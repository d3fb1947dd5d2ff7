#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace platform {

// Why a file was not written.
enum class FileWriteError {
    None,
    // No file could be made beside it: a missing folder, one without write access, or a folder
    // where the file should be; or the device, FIFO or socket there could not be opened.
    CannotCreate,
    // Writing the bytes, getting them onto the disk or putting them in the file's place failed.
    CannotWrite,
};

// Every file the system writes goes through here. The bytes go to a temporary file beside the
// target, are flushed and synced to the disk, each step checked, and only then take the
// target's place; on any failure the temporary file is dropped and the previous file stays
// byte for byte. With inPlaceFallback, where nothing can be made beside it, the file is written
// in place instead, and a failure then leaves it cut short. A target that is no regular file (a
// device, a FIFO, a socket, or a link to one) is never replaced: it is opened as it is and
// written, and a FIFO waits for its reader.
FileWriteError replaceFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback = false);
// The same with the file's bytes in parts, one after the other: a file of hundreds of megabytes
// made in pieces need not be joined into one copy first.
FileWriteError replaceFile(const QString& path, const QByteArrayList& parts, bool inPlaceFallback = false);

} // namespace platform
