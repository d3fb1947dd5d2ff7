#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Why a file was not written.
enum class FileWriteError {
    None,
    // No file could be made beside it: a missing folder, one without write access, or a folder
    // where the file should be.
    CannotCreate,
    // Writing the bytes or putting them in the file's place failed.
    CannotWrite,
};

// Writes the bytes beside the file and puts them in its place only once all are written, so a
// failure leaves the previous file whole. With inPlaceFallback, where nothing can be made beside
// it, the file is written in place instead.
FileWriteError replaceFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback = false);

} // namespace platform
