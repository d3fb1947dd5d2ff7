#pragma once

#include <QString>
#include <QStringList>

namespace workbook {

// The first name of the series stem1extension, stem2extension, ... that is not taken.
QString freePartName(const QStringList& taken, const QString& stem, const QString& extension);

} // namespace workbook
