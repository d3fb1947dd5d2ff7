#pragma once

#include "plugin/PluginApi.h"

#include <QString>

namespace host {

// The plug-in library loaded as a viewer loads it: dlopen, then every entry point looked up by
// name. The path is a file's, relative to the current folder, never a name for the loader to
// search. The library stays loaded for the rest of the process, as in a viewer.
class PluginLibrary {
public:
    explicit PluginLibrary(const QString& path);

    // False, with the reason in error(), when the library or any entry point was not found.
    bool isLoaded() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

#define MENSURIX_PLUGIN_ENTRY_POINT(result, name, params) viewer::name##_t* name = nullptr;
    MENSURIX_PLUGIN_ENTRY_POINTS(MENSURIX_PLUGIN_ENTRY_POINT)
#undef MENSURIX_PLUGIN_ENTRY_POINT

private:
    QString error_;
};

} // namespace host
