#pragma once

#include "workbook/container/ContainerEntry.h"

#include <QByteArrayView>
#include <optional>

namespace workbook {

// Every file of a zip archive with its path, folder by folder in the archive's order. Nullopt
// when the bytes are not a zip archive or a file cannot be read.
std::optional<QList<ContainerEntry>> readZip(QByteArrayView archive);

// The entries as a zip archive in their order, deflated, every one dated the same fixed moment so
// the same entries always give the same bytes. Empty when libgsf fails to write it.
QByteArray zipFile(const QList<ContainerEntry>& entries);

} // namespace workbook
