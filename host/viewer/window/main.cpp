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
// the viewer reads its options, a last "--plugin" alone too; joined into "--plugin=NAME", the
// option is left to the viewer. One without its value, or with an empty one, is kept from Qt, and
// the viewer's parser gets it alone at the end, to say that its value is missing.
struct SplitArguments {
    std::vector<QByteArray> forQt;
    bool pluginWithoutValue = false;
};

bool isPluginOption(QByteArrayView argument) {
    return argument == "--plugin" || argument.startsWith("--plugin=");
}

// The value of the option at argv[i], in one word or two; i moves past it.
QByteArray pluginValue(int argc, char** argv, int& i) {
    const QByteArrayView argument(argv[i]);
    if (argument != "--plugin")
        return argument.sliced(qstrlen("--plugin=")).toByteArray();
    return i + 1 < argc ? QByteArray(argv[++i]) : QByteArray();
}

SplitArguments splitPluginOption(int argc, char** argv) {
    SplitArguments split;
    for (int i = 0; i < argc; ++i) {
        if (i == 0 || !isPluginOption(argv[i])) {
            split.forQt.emplace_back(argv[i]);
            continue;
        }
        const QByteArray value = pluginValue(argc, argv, i);
        if (value.isEmpty())
            split.pluginWithoutValue = true;
        else
            split.forQt.push_back("--plugin=" + value);
    }
    return split;
}

} // namespace

int main(int argc, char** argv) {
    SplitArguments split = splitPluginOption(argc, argv);
    std::vector<char*> qtArgv;
    for (QByteArray& argument : split.forQt)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(split.forQt.size());
    QApplication application(qtArgc, qtArgv.data());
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
    QStringList given = QApplication::arguments();
    if (split.pluginWithoutValue)
        given.append(QStringLiteral("--plugin"));
    arguments.process(given);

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
