/*
 * Builds a file stamp from stat, which follows links, keeping the content and entry change times
 * to the nanosecond.
 */
#include "platform/FileStamp.h"

#include <QFile>
#include <sys/stat.h>

namespace platform {

std::optional<FileStamp> fileStamp(const QString& path) {
    struct stat status {};
    // An empty path is refused before stat is called; any stat failure also gives no stamp.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{static_cast<qint64>(status.st_dev),
                     static_cast<qint64>(status.st_ino),
                     static_cast<qint64>(status.st_size),
                     status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec,
                     status.st_ctim.tv_sec,
                     status.st_ctim.tv_nsec};
}

} // namespace platform
