#pragma once

// The plug-in as the stand-in viewer runs it: the handshake, the identity calls, the start with
// the viewer's window, and the stop at exit.

#include "host/pluginlibrary/PluginLibrary.h"

#include <QString>

namespace host {

class PluginHost final {
public:
    // The viewer's own interface version, offered in the handshake.
    static constexpr viewer::ApiVersion kViewerVersion{5, 37};

    explicit PluginHost(const QString& path) : library_(path) {}
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // False, with the reason in error(), when the library or one of its entry points is missing.
    bool isLoaded() const { return library_.isLoaded(); }
    const QString& error() const { return library_.error(); }

    // The handshake and identity calls, then on_plugin_load with `window` as the window handle.
    // Returns the plug-in's name, version and description as it gave them.
    QString start(viewer::WindowHandle window);
    // on_plugin_unload, once, when the plug-in was started.
    void stop();

private:
    PluginLibrary library_;
    bool started_ = false;
};

} // namespace host
