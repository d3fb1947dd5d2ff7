#pragma once

#include <QString>
#include <optional>

namespace platform {

// What tells one version of a file from another without reading it: which file it is, its size,
// and when its content and its entry last changed, to the nanosecond. A file written anew, in
// place or by a rename over it, has another stamp; one whose time was set back still has another
// change time.
struct FileStamp {
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names, through links; none when it cannot be known.
std::optional<FileStamp> fileStamp(const QString& path);

} // namespace platform
