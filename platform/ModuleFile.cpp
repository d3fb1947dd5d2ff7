/*
 * Asks the dynamic loader which loaded module holds an address and gives that module's file name,
 * made absolute.
 */
#include "platform/ModuleFile.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace platform {

QString moduleFileName(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
        return QString();
    // A relative name is resolved against the current directory.
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

} // namespace platform
