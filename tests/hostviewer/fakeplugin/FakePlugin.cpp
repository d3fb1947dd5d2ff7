// A plug-in library that records how the viewer drives it, and makes its button through the
// viewer's exported functions as the real plug-in does.

#include "host/viewer/PluginHost.h"

#include <dlfcn.h>
#include <string>

namespace {

// Entry points append their names here, each followed by a space, and fake_calls returns the whole
// log.
std::string calls;
void* window = nullptr;
// The version the viewer offered in the handshake, kept for fake_offered_minor.
viewer::ApiVersion offered{0, 0};
int presses = 0;

void press() {
    ++presses;
}

} // namespace

// C linkage and default visibility keep the names unmangled and exported, so dlsym can find them
// by name.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT void get_api_verion(const viewer::ApiVersion* viewerVersion, viewer::ApiVersion* pluginVersion) {
    calls += "version ";
    offered = *viewerVersion;
    *pluginVersion = {5, 37};
}

FAKE_EXPORT const char16_t* get_plugin_name() {
    calls += "name ";
    return u"Fake";
}

FAKE_EXPORT void get_plugin_info(viewer::PluginInfo* info) {
    calls += "info ";
    *info = {u"Fake", u"Maker", u"web", u"mail", u"Fake plug-in"};
}

FAKE_EXPORT void on_plugin_load(viewer::PluginHandle plugin, std::int32_t, viewer::WindowHandle parent) {
    calls += "load ";
    window = parent;
    // RTLD_DEFAULT searches the symbols already loaded, where the host executable exports the
    // viewer functions; if either one is missing, no button is made.
    auto* create = reinterpret_cast<viewer::create_button_t*>(dlsym(RTLD_DEFAULT, "create_button"));
    auto* text = reinterpret_cast<viewer::set_button_text_t*>(dlsym(RTLD_DEFAULT, "set_button_text"));
    if (create != nullptr && text != nullptr)
        text(plugin, create(plugin, 0, press), u"Fake", u"Fake");
}

FAKE_EXPORT void on_plugin_unload() {
    calls += "unload ";
}

FAKE_EXPORT const char* fake_calls() {
    // The pointer stays valid only until the next entry point appends to the log.
    return calls.c_str();
}
FAKE_EXPORT void* fake_window() {
    return window;
}
FAKE_EXPORT int fake_offered_minor() {
    return offered.minor;
}
FAKE_EXPORT int fake_presses() {
    return presses;
}
FAKE_EXPORT std::int32_t on_drag_enter(void*) {
    return 0;
}
FAKE_EXPORT std::int32_t on_drag_over(void*) {
    return 0;
}
FAKE_EXPORT std::int32_t on_drop(void*) {
    return 0;
}
