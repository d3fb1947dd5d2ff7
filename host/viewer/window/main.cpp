// mensurix-viewer [--plugin PATH] [MODEL.ifc ...]: the stand-in viewer with the plug-in.

#include "host/viewer/PluginHost.h"
#include "host/viewer/window/ViewerWindow.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <vector>

namespace {

// Qt takes "--plugin NAME" for its own option, a Qt plug-in to load, and drops both words before
// the viewer reads its options; joined into "--plugin=NAME", the option is left to the viewer.
std::vector<QByteArray> joinPluginOption(int argc, char** argv) {
    std::vector<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && i + 1 < argc && qstrcmp(argv[i], "--plugin") == 0)
            arguments.push_back(QByteArray("--plugin=") + argv[++i]);
        else
            arguments.emplace_back(argv[i]);
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<QByteArray> joined = joinPluginOption(argc, argv);
    std::vector<char*> joinedArgv;
    for (QByteArray& argument : joined)
        joinedArgv.push_back(argument.data());
    joinedArgv.push_back(nullptr);
    int joinedArgc = static_cast<int>(joined.size());
    QApplication application(joinedArgc, joinedArgv.data());
    QApplication::setApplicationName(QStringLiteral("mensurix-viewer"));

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QStringLiteral("Stand-in IFC viewer that runs the Mensurix plug-in."));
    arguments.addHelpOption();
    const QCommandLineOption pluginOption(
        QStringLiteral("plugin"),
        QStringLiteral("The plug-in library (default: libmensurix.so beside the viewer)."),
        QStringLiteral("PATH"),
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("libmensurix.so")));
    arguments.addOption(pluginOption);
    // For pictures of the viewer in the documentation.
    const QCommandLineOption pressOption(QStringLiteral("press"),
                                         QStringLiteral("Press the plug-in's button."));
    const QCommandLineOption captureOption(QStringLiteral("capture"),
                                           QStringLiteral("Save a picture of the screen to FILE and quit."),
                                           QStringLiteral("FILE"));
    arguments.addOption(pressOption);
    arguments.addOption(captureOption);
    arguments.addPositionalArgument(QStringLiteral("MODEL.ifc"),
                                    QStringLiteral("IFC files to open, in order."));
    arguments.process(application);

    host::ViewerWindow window;
    window.show();
    // The models come first: the plug-in asks for the loaded files as soon as it starts.
    if (!arguments.positionalArguments().isEmpty())
        window.openFiles(arguments.positionalArguments(), true);

    host::PluginHost plugin(arguments.value(pluginOption));
    if (plugin.isLoaded())
        window.statusBar()->showMessage(QStringLiteral("Plug-in: %1").arg(plugin.start(&window)), 8000);
    else
        window.statusBar()->showMessage(QStringLiteral("No plug-in: %1").arg(plugin.error().trimmed()));

    if (arguments.isSet(pressOption))
        QTimer::singleShot(500, &window, [&window] { window.pressPluginButton(); });
    if (arguments.isSet(captureOption)) {
        QTimer::singleShot(2000, &window, [file = arguments.value(captureOption)] {
            QApplication::primaryScreen()->grabWindow(0).save(file);
            QApplication::quit();
        });
    }
    const int result = QApplication::exec();
    plugin.stop();
    return result;
}
