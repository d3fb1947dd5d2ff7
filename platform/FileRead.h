#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// A whole file as read.
struct FileBytes {
    std::optional<QByteArray> bytes; // none when the file could not be read
    QString error;                   // why, for the user
};

// Every input the system reads whole comes through here. What is no regular file is refused
// before it is opened: a FIFO would wait for ever for a writer, and a device such as the zero
// device never ends.
FileBytes readRegularFile(const QString& path);

} // namespace platform
