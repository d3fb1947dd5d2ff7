#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The bytes of a file compiled in with Qt's resource system under `name` (":/" + name); empty
// when there is none.
QByteArray resourceData(const QString& name);

} // namespace platform
