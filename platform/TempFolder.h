#pragma once

#include <QString>

namespace platform {

// The user's temporary folder, always ending with "/": $TMPDIR when it is set, otherwise a
// folder of this user's own (mode 0700) under the system's temporary folder, made when missing.
QString userTempFolder();

} // namespace platform
