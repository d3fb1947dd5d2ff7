#pragma once

#include "workbook/container/ContainerEntry.h"

namespace workbook {

// The streams as a compound file. Empty when libgsf fails to write it.
QByteArray compoundFile(const QList<ContainerEntry>& streams);

} // namespace workbook
