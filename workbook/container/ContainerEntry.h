#pragma once

#include <QByteArray>
#include <QList>

namespace workbook {

// One file of a container (a zip package's part, a compound file's stream), under its path of
// folders in UTF-8 ("xl/workbook.xml", "VBA/dir").
struct ContainerEntry {
    QByteArray path;
    QByteArray data;
};

} // namespace workbook
