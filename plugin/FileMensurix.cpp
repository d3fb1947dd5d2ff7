/*
 * Implements the entry points that a viewer loads this plugin through, and checks each one's type
 * against the viewer's own typedef at compile time. The load-time constructor fetches the viewer's
 * functions before any entry point runs. on_plugin_load then stores the plugin and window handles
 * and creates the button, label and wizard that button_aplicacion_click, draw and on_plugin_unload
 * use later. The handles, label and wizard pointer are namespace-level state shared by all of
 * these calls.
 */
#include "plugin/FileMensurix.h"

#include "platform/ErrorBoundary.h"
#include "platform/MessageService.h"
#include "platform/ModuleFile.h"
#include "plugin/IconoBoton.h"
#include "viewer/ViewerFunctions.h"

#include <QPushButton>
#include <QStackedWidget>

// Each entry point listed by MENSURIX_PLUGIN_ENTRY_POINTS must have exactly the viewer's type, so
// a changed signature fails to compile.
#define MENSURIX_PLUGIN_CHECK_EXPORT(result, name, params)                                                   \
    static_assert(std::is_same_v<decltype(name), viewer::name##_t>);
MENSURIX_PLUGIN_ENTRY_POINTS(MENSURIX_PLUGIN_CHECK_EXPORT)
#undef MENSURIX_PLUGIN_CHECK_EXPORT

namespace FileMensurix {

// Set from this library's own function address; get_dll_path resolves it to a file name.
ModuleHandle dll = nullptr;
viewer::PluginHandle pid = nullptr;
viewer::WindowHandle viewer_hwnd = nullptr;
// QPointer becomes null if the wizard is destroyed, which MuestraAsistente checks for.
QPointer<TMensurix_Wizard_Formulario> Mensurix_Wizard_Formulario;
viewer::Label label{};

namespace {

const char16_t kNombre[] = u"Mensurix";
const viewer::PluginInfo kInformacion{kNombre, u"Mensurix", u"https://mensurix.invalid",
                                      u"soporte@mensurix.invalid", u"Plugin Mensurix"};

// The pointer is only valid while texto lives and is unchanged, so it must be used within the call
// that made it.
const char16_t* Utf16(const QString& texto) {
    return reinterpret_cast<const char16_t*>(texto.utf16());
}

// The entry routine, run once when the library is loaded. It runs while the loader holds its
// lock, so it only looks the viewer's functions up and notes where the library lives.
__attribute__((constructor)) void CargaLibreria() {
    viewer::load_viewer_functions();
    dll = reinterpret_cast<ModuleHandle>(&CargaLibreria);
}

void CreaBoton() {
    // The returned button number identifies the button in the image and text calls that follow.
    const std::int32_t boton = viewer::create_button(pid, 0, &button_aplicacion_click);
    // The icon is looked up in the folder holding this library.
    const QString icono = DaFicheroIcono(get_dll_path(dll));
    if (!icono.isEmpty())
        viewer::set_button_image(pid, boton, Utf16(icono));
    viewer::set_button_text(pid, boton, kNombre, kNombre);
}

void RellenaEtiqueta() {
    label = viewer::Label{};
    label.color = viewer::ColorRGB{255, 255, 127};
    label.text = kNombre;
    label.hint = kNombre;
    label.style = 1;
}

void CreaAsistente() {
    // A second load replaces the wizard of the first rather than leaving it behind.
    delete Mensurix_Wizard_Formulario.data();
    Mensurix_Wizard_Formulario = new TMensurix_Wizard_Formulario(pid, nullptr);
    Mensurix_Wizard_Formulario->AsignaPropietario(viewer_hwnd);
}

void MuestraAsistente() {
    TMensurix_Wizard_Formulario* asistente = Mensurix_Wizard_Formulario.data();
    if (asistente == nullptr)
        return;
    asistente->AsignaPropietario(viewer_hwnd);
    // Each opening starts again at the first page with its Next button visible.
    asistente->PrincipalPageControl->setCurrentIndex(0);
    asistente->SiguienteButton->setVisible(true);
    // A check that fails has said why; the wizard opens all the same.
    platform::runGuarded([asistente] { asistente->PaginaDefinicionFicheros(); });
    asistente->show();
    asistente->raise();
    asistente->activateWindow();
}

} // namespace

} // namespace FileMensurix

using namespace FileMensurix;

void button_aplicacion_click() {
    platform::runGuarded(&MuestraAsistente);
}

QString get_dll_path(ModuleHandle module) {
    const QString nombre = platform::moduleFileName(module);
    const qsizetype separador = nombre.lastIndexOf(QLatin1Char('/'));
    // A name without "/" is returned whole; otherwise everything before the last "/" is kept.
    return separador < 0 ? nombre : nombre.left(separador);
}

void draw() {
    // Uses the label that RellenaEtiqueta filled at load.
    viewer::draw_label(pid, &label);
}

void get_api_verion(const viewer::ApiVersion* viewerVersion, viewer::ApiVersion* pluginVersion) {
    platform::runGuarded([&] {
        if (pluginVersion != nullptr)
            *pluginVersion = kApiVersion;
        // The viewer's major version must match and its minor must be at least ours: for a plugin
        // at 2.3, a viewer at 2.5 passes, while 2.1 or 3.0 gets the message. The plugin's version
        // is written whenever its pointer is non-null, whatever the outcome.
        if (viewerVersion == nullptr || viewerVersion->major != kApiVersion.major ||
            viewerVersion->minor < kApiVersion.minor)
            platform::messages().showMessage(QStringLiteral("No se carga"));
    });
}

const char16_t* get_plugin_name() {
    return kNombre;
}

void get_plugin_info(viewer::PluginInfo* info) {
    if (info != nullptr)
        *info = kInformacion;
}

void on_plugin_load(viewer::PluginHandle plugin, std::int32_t, viewer::WindowHandle window) {
    platform::runGuarded([&] {
        pid = plugin;
        viewer_hwnd = window;
        CreaBoton();
        RellenaEtiqueta();
        CreaAsistente();
    });
}

void on_plugin_unload() {
    platform::runGuarded([] {
        // Clearing the pointer makes a later click find no wizard and return.
        delete Mensurix_Wizard_Formulario.data();
        Mensurix_Wizard_Formulario = nullptr;
    });
}

// Each drag handler returns 0 whatever it is given.
std::int32_t on_drag_enter(void*) {
    return 0;
}

std::int32_t on_drag_over(void*) {
    return 0;
}

std::int32_t on_drop(void*) {
    return 0;
}
