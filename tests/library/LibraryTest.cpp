/*
 * Loads the built plug-in library as a viewer would and drives it only through its entry points,
 * with the test viewer's model recording each call. The first test checks the handshake, the one
 * button with its icon and the hidden wizard under the host window. It also checks that a press
 * shows the wizard, that unload removes it and that every call carried the plug-in's handle. The
 * second uses nm to require that the library defines exactly the eight entry points.
 */
#include "host/pluginlibrary/PluginLibrary.h"
#include "host/testviewer/TestViewer.h"
#include "tests/library/HostChecks.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0xC0FFEE);

TEST(Library, AViewerLoadsItAndDrivesItThroughItsEntryPoints) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QByteArray savedTmpdir = qgetenv("TMPDIR");
    // TMPDIR points at the temporary folder because the plug-in writes its button icon there, as
    // the image path checked below shows.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // reset returns a fresh model, so calls and buttons from earlier tests are not counted.
    testviewer::Model& model = testviewer::reset();
    model.loadedFiles = {u"/modelos/casa.ifc"};

    host::PluginLibrary plugin(QStringLiteral(MENSURIX_LIBRARY));
    ASSERT_TRUE(plugin.isLoaded()) << plugin.error().toStdString();

    expectHandshakeAndIdentity(plugin);

    QWidget window;
    plugin.on_plugin_load(kPlugin, 0, &window);
    ASSERT_EQ(model.buttons.size(), 1);
    EXPECT_EQ(model.buttons[0].text, QStringLiteral("Mensurix"));
    EXPECT_EQ(model.buttons[0].imagePath, temporary.filePath(QStringLiteral("Quorvin.png")));
    EXPECT_EQ(model.buttons[0].image.size(), QSize(48, 48));
    ASSERT_EQ(wizardsOwnedBy(window).size(), 1);
    QWidget* wizard = wizardsOwnedBy(window).first();
    EXPECT_FALSE(wizard->isVisible());

    model.click(model.buttons[0].id);
    EXPECT_TRUE(wizard->isVisible());

    plugin.on_plugin_unload();
    EXPECT_TRUE(wizardsOwnedBy(window).isEmpty());
    // A second unload must be harmless once the wizard is gone.
    plugin.on_plugin_unload();

    // The creation of the wizard and the press each asked for the loaded model files.
    int fileChecks = 0;
    for (const testviewer::Call& call : model.calls) {
        EXPECT_EQ(call.plugin, kPlugin) << call.function.constData();
        // One files query when the wizard is created and one on the press, so 2.
        fileChecks += call.function == "get_loaded_ifc_files_count" ? 1 : 0;
    }
    EXPECT_EQ(fileChecks, 2);
    qputenv("TMPDIR", savedTmpdir);
}

TEST(Library, ExportsTheEightEntryPointsAndNothingElse) {
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(MENSURIX_LIBRARY)});
    ASSERT_TRUE(nm.waitForFinished());
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QString> exported;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!fields.isEmpty())
            exported.insert(fields.last());
    }
    const QSet<QString> entryPoints{QStringLiteral("get_api_verion"),   QStringLiteral("get_plugin_name"),
                                    QStringLiteral("get_plugin_info"),  QStringLiteral("on_plugin_load"),
                                    QStringLiteral("on_plugin_unload"), QStringLiteral("on_drag_enter"),
                                    QStringLiteral("on_drag_over"),     QStringLiteral("on_drop")};
    EXPECT_EQ(exported, entryPoints);
}

} // namespace
