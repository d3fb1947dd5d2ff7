#include "host/pluginlibrary/PluginLibrary.h"

#include <QFile>
#include <dlfcn.h>

namespace host {

PluginLibrary::PluginLibrary(const QString& path) {
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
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
