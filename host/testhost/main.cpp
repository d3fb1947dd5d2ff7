// A window-less host: loads the plug-in library as a viewer does, with the test viewer standing in
// for the viewer, makes the viewer's calls one after the other and prints what the plug-in did.
//
//   mensurix-testhost LIBRARY [MODEL_FILE]

#include "host/pluginlibrary/PluginLibrary.h"
#include "host/testviewer/TestViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>

namespace {

QTextStream out(stdout);

// The plug-in may hand back null for any text, and that prints as "(null)" instead of being passed
// to Qt.
QString text(const char16_t* value) {
    return value != nullptr ? QString::fromUtf16(value) : QStringLiteral("(null)");
}

// Gives the first descendant of the host window that is itself a top-level window, or null. It is
// the window the plug-in opened with the host window as its parent.
QWidget* wizardOf(const QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isWindow())
            return child;
    }
    return nullptr;
}

void reportWizard(const QWidget& window) {
    const QWidget* wizard = wizardOf(window);
    if (wizard == nullptr)
        out << "  wizard: none\n";
    else
        out << "  wizard: \"" << wizard->windowTitle() << "\", " << wizard->width() << " x "
            << wizard->height() << (wizard->isVisible() ? ", shown" : ", hidden") << '\n';
}

// Prints only the calls recorded from index `from` on, so each step shows just the viewer
// functions that it caused.
void reportCalls(const testviewer::Model& model, qsizetype from) {
    QStringList names;
    for (qsizetype i = from; i < model.calls.size(); ++i)
        names.append(QString::fromLatin1(model.calls[i].function));
    out << "  viewer functions called: " << (names.isEmpty() ? QStringLiteral("none") : names.join(u", "))
        << '\n';
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is built, so that widgets can be created and shown with no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: mensurix-testhost LIBRARY [MODEL_FILE]\n";
        return 2;
    }
    // Resets before the library is loaded, giving an empty model and a full function table. The
    // model file is listed before any plug-in call can ask for it.
    testviewer::Model& model = testviewer::reset();
    if (argc > 2)
        model.loadedFiles = {QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath()};

    host::PluginLibrary plugin(QString::fromLocal8Bit(argv[1]));
    // Exit code 1 for a library that cannot be loaded, 2 for a bad command line, 0 when every step
    // has run.
    if (!plugin.isLoaded()) {
        QTextStream(stderr) << "cannot load the plug-in: " << plugin.error() << '\n';
        return 1;
    }
    out << "Loaded " << argv[1] << '\n';

    const viewer::ApiVersion viewerVersion{5, 37};
    viewer::ApiVersion pluginVersion{0, 0};
    // The plug-in is expected to write its version into `pluginVersion`. If it does not, 0.0 is
    // printed.
    plugin.get_api_verion(&viewerVersion, &pluginVersion);
    out << "get_api_verion: plug-in version " << pluginVersion.major << '.' << pluginVersion.minor << '\n';
    out << "get_plugin_name: " << text(plugin.get_plugin_name()) << '\n';
    // Zero-initialised, so every text the plug-in leaves unset prints as "(null)".
    viewer::PluginInfo info{};
    plugin.get_plugin_info(&info);
    out << "get_plugin_info: " << text(info.name) << " | " << text(info.maker) << " | " << text(info.web)
        << " | " << text(info.email) << " | " << text(info.description) << '\n';

    QWidget window;
    int handle = 0;
    out << "on_plugin_load\n";
    plugin.on_plugin_load(&handle, 0, &window);
    reportCalls(model, 0);
    for (const testviewer::Button& button : model.buttons)
        out << "  button " << button.id << ": \"" << button.text << "\", image " << button.imagePath << " ("
            << button.image.width() << " x " << button.image.height() << ")\n";
    reportWizard(window);

    for (const testviewer::Button& button : model.buttons) {
        out << "press of button " << button.id << '\n';
        // The call count from before the click, so the report lists only what this press caused.
        const qsizetype before = model.calls.size();
        model.click(button.id);
        reportCalls(model, before);
        reportWizard(window);
    }

    out << "on_plugin_unload\n";
    plugin.on_plugin_unload();
    reportWizard(window);
    return 0;
}
