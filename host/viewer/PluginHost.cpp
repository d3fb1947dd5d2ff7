#include "host/viewer/PluginHost.h"

namespace host {

namespace {

QString text(const char16_t* utf16) {
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

} // namespace

QString PluginHost::start(viewer::WindowHandle window) {
    if (!isLoaded() || started_)
        return {};
    viewer::ApiVersion pluginVersion{0, 0};
    library_.get_api_verion(&kViewerVersion, &pluginVersion);
    const QString name = text(library_.get_plugin_name());
    viewer::PluginInfo info{};
    library_.get_plugin_info(&info);
    // The handle only has to be the same pointer in every call; the session answers them all.
    library_.on_plugin_load(this, 0, window);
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
    library_.on_plugin_unload();
}

} // namespace host
