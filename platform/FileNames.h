#pragma once

#include <QString>

namespace platform {

// The path with the extension of its file name replaced: everything from the last "." of the
// name (not of a folder) on becomes `extension`, dot included; a name without a "." gets it
// appended.
QString changeFileExtension(const QString& path, const QString& extension);

} // namespace platform
