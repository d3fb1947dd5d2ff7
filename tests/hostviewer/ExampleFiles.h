/*
 * Builds paths to example files inside the folder that MENSURIX_EXAMPLES names at build time.
 */
#pragma once

#include <QString>

inline QString examplePath(const char* name) {
    return QStringLiteral(MENSURIX_EXAMPLES "/") + QString::fromUtf8(name);
}
