#include "host/pluginlibrary/PluginLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace host {

PluginLibrary::PluginLibrary(const QString& path) {
    // Given a bare file name, the loader would search its own folders, and load a library of the
    // system of that name rather than the file in the current folder.
    const QString file = QFileInfo(path).absoluteFilePath();
    void* library = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        error_ = QString::fromLocal8Bit(dlerror());
        return;
    }
#define MENSURIX_PLUGIN_LOOK_UP(result, entry, params)                                                       \
    entry = reinterpret_cast<viewer::entry##_t*>(dlsym(library, #entry));                                    \
    if (entry == nullptr)                                                                                    \
        error_ += QStringLiteral("missing entry point ") + QLatin1String(#entry) + QLatin1Char('\n');
    MENSURIX_PLUGIN_ENTRY_POINTS(MENSURIX_PLUGIN_LOOK_UP)
#undef MENSURIX_PLUGIN_LOOK_UP
}

} // namespace host
