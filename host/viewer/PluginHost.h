#pragma once

// The plug-in as the stand-in viewer runs it: the library opened with dlopen and its entry
// points looked up by name; then the handshake, the identity calls, the start with the viewer's
// window, and the stop at exit.

#include "viewer/ViewerApi.h"

#include <QString>

class QWidget;

// What the viewer calls in the plug-in library, as the viewer declares it.
namespace viewer {

struct ApiVersion {
    std::int32_t major;
    std::int32_t minor;
};

struct PluginInfo {
    const char16_t* name;
    const char16_t* maker;
    const char16_t* web;
    const char16_t* email;
    const char16_t* description;
};

using WindowHandle = QWidget*;

} // namespace viewer

// The entry points the viewer uses, each as X(result, name, (parameters)); the plug-in exports
// three more (the drag and drop notifications) that this viewer never sends.
#define MENSURIX_PLUGIN_CALLS(X)                                                                             \
    X(void, get_api_verion, (const viewer::ApiVersion* viewerVersion, viewer::ApiVersion* pluginVersion))    \
    X(const char16_t*, get_plugin_name, ())                                                                  \
    X(void, get_plugin_info, (viewer::PluginInfo * info))                                                    \
    X(void, on_plugin_load, (viewer::PluginHandle plugin, std::int32_t flag, viewer::WindowHandle window))   \
    X(void, on_plugin_unload, ())

namespace host {

class PluginHost final {
public:
    // The viewer's own interface version, offered in the handshake.
    static constexpr viewer::ApiVersion kViewerVersion{5, 37};

    explicit PluginHost(const QString& path);
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // False, with the reason in error(), when the library or one of its entry points is missing.
    bool isLoaded() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    // The handshake and identity calls, then on_plugin_load with `window` as the window handle.
    // Returns the plug-in's name and description as it gave them.
    QString start(viewer::WindowHandle window);
    // on_plugin_unload, once, when the plug-in was started.
    void stop();

private:
#define MENSURIX_PLUGIN_ENTRY_POINT(result, name, params) result(*name##_) params = nullptr;
    MENSURIX_PLUGIN_CALLS(MENSURIX_PLUGIN_ENTRY_POINT)
#undef MENSURIX_PLUGIN_ENTRY_POINT
    QString error_;
    bool started_ = false;
};

} // namespace host
