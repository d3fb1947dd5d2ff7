#pragma once

// The plug-in's side of the viewer's interface: the records and the eight functions that the
// library exports under plain names for the viewer to call. Hosts that load the library include
// this header to type the addresses they look up.

#include "viewer/ViewerApi.h"

class QWidget;

namespace viewer {

// An interface version: major number first.
struct ApiVersion {
    std::int32_t major;
    std::int32_t minor;
};

// Filled by get_plugin_info: texts that stay valid while the library is loaded.
struct PluginInfo {
    const char16_t* name;
    const char16_t* maker;
    const char16_t* web;
    const char16_t* email;
    const char16_t* description;
};

static_assert(sizeof(ApiVersion) == 8);
static_assert(sizeof(PluginInfo) == 40);

// The window to which the plug-in's windows belong.
using WindowHandle = QWidget*;

} // namespace viewer

// The exported functions, each as X(result, name, (parameters)).
#define MENSURIX_PLUGIN_ENTRY_POINTS(X)                                                                      \
    X(void, get_api_verion, (const viewer::ApiVersion* viewerVersion, viewer::ApiVersion* pluginVersion))    \
    X(const char16_t*, get_plugin_name, ())                                                                  \
    X(void, get_plugin_info, (viewer::PluginInfo * info))                                                    \
    X(void, on_plugin_load, (viewer::PluginHandle plugin, std::int32_t flag, viewer::WindowHandle window))   \
    X(void, on_plugin_unload, ())                                                                            \
    X(std::int32_t, on_drag_enter, (void* data))                                                             \
    X(std::int32_t, on_drag_over, (void* data))                                                              \
    X(std::int32_t, on_drop, (void* data))

namespace viewer {
// The type of each entry point: viewer::on_plugin_load_t and so on.
#define MENSURIX_PLUGIN_ENTRY_POINT_TYPE(result, name, params) using name##_t = result params;
MENSURIX_PLUGIN_ENTRY_POINTS(MENSURIX_PLUGIN_ENTRY_POINT_TYPE)
#undef MENSURIX_PLUGIN_ENTRY_POINT_TYPE
} // namespace viewer
