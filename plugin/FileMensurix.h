#pragma once

// The library's outer surface: the entry routine run at load, the exported entry points of
// PluginApi.h, the click handler of the plug-in's button, and the values that tie the viewer to
// the wizard.

#include "plugin/PluginApi.h"
#include "wizard/MensurixWizard.h"

#include <QPointer>
#include <QString>

namespace FileMensurix {

// Any address inside this library: what the platform needs to name the library's file.
using ModuleHandle = const void*;

extern ModuleHandle dll;
extern viewer::PluginHandle pid;
extern viewer::WindowHandle viewer_hwnd;
// Null before the load and after the unload; a QPointer, so it also turns null when the viewer's
// window takes the wizard down with it.
extern QPointer<TMensurix_Wizard_Formulario> Mensurix_Wizard_Formulario;
extern viewer::Label label;

// The plug-in's interface version.
inline constexpr viewer::ApiVersion kApiVersion{5, 37};

} // namespace FileMensurix

// The button's click handler, given to the viewer by on_plugin_load.
void button_aplicacion_click();

// The folder of the file from which `module` was loaded, without a final separator.
QString get_dll_path(FileMensurix::ModuleHandle module);

// Passes the label to the viewer's draw_label. The viewer learns of no draw hook from this
// plug-in, so only a host that looks for it calls it.
void draw();

#define MENSURIX_PLUGIN_DECLARE_EXPORT(result, name, params)                                                 \
    extern "C" __attribute__((visibility("default"))) result name params;
MENSURIX_PLUGIN_ENTRY_POINTS(MENSURIX_PLUGIN_DECLARE_EXPORT)
#undef MENSURIX_PLUGIN_DECLARE_EXPORT
