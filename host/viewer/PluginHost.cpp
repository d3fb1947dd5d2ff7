#include "host/viewer/PluginHost.h"

#include <QFile>
#include <dlfcn.h>

namespace host {

namespace {

QString text(const char16_t* utf16) {
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

} // namespace

// The library stays loaded for the rest of the process, as in the real viewer: its windows and
// resources may outlive on_plugin_unload until the application ends.
PluginHost::PluginHost(const QString& path) {
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        error_ = QString::fromLocal8Bit(dlerror());
        return;
    }
#define MENSURIX_PLUGIN_LOOK_UP(result, entry, params)                                                       \
    entry##_ = reinterpret_cast<decltype(entry##_)>(dlsym(library, #entry));                                 \
    if (entry##_ == nullptr)                                                                                 \
        error_ += QStringLiteral("%1: no entry point %2\n").arg(path, QLatin1String(#entry));
    MENSURIX_PLUGIN_CALLS(MENSURIX_PLUGIN_LOOK_UP)
#undef MENSURIX_PLUGIN_LOOK_UP
}

QString PluginHost::start(viewer::WindowHandle window) {
    if (!isLoaded() || started_)
        return {};
    viewer::ApiVersion pluginVersion{0, 0};
    get_api_verion_(&kViewerVersion, &pluginVersion);
    const QString name = text(get_plugin_name_());
    viewer::PluginInfo info{};
    get_plugin_info_(&info);
    // The handle only has to be the same pointer in every call; the session answers them all.
    on_plugin_load_(this, 0, window);
    started_ = true;
    return QStringLiteral("%1 %2.%3 (%4)")
        .arg(name)
        .arg(pluginVersion.major)
        .arg(pluginVersion.minor)
        .arg(text(info.description));
}

void PluginHost::stop() {
    if (!started_)
        return;
    started_ = false;
    on_plugin_unload_();
}

} // namespace host
