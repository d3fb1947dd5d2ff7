#pragma once

#include <QByteArray>
#include <QList>

namespace workbook {

// One stream of a compound file, under its path of storages in UTF-8 ("VBA/dir").
struct CompoundStream {
    QByteArray path;
    QByteArray data;
};

// The streams as a compound file, their storages made as their paths name them. Empty when
// libgsf fails to write it.
QByteArray compoundFile(const QList<CompoundStream>& streams);

} // namespace workbook
