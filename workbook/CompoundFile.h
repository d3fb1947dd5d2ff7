#pragma once

#include "workbook/SaveError.h"

#include <QByteArray>
#include <QString>

namespace workbook {

// Writes a compound file that holds one stream at its root. The file is written beside the
// target and takes its place only once complete, so a failure leaves the previous file whole.
// The same stream always gives the same bytes.
SaveError writeCompoundFile(const QString& path, const char* streamName, const QByteArray& bytes);

} // namespace workbook
