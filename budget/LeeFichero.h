#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The file's bytes; nothing when it cannot be opened or read. A large file is read in pieces, each
// on a thread of its own: most of a plain reading's time goes to the kernel filling the buffer's
// fresh pages, which several threads fill at once.
std::optional<QByteArray> LeeFichero(const QString& fichero);
