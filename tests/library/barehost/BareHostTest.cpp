#include "host/pluginlibrary/PluginLibrary.h"
#include "tests/library/HostChecks.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0xBA5E);

// The library shows its messages in real dialogs here, which would wait for a user: the watch
// notes the text of every modal message box that opens and closes it.
class DialogWatch {
public:
    DialogWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown.append(box->text());
                box->close();
            }
        });
        timer_.start(20);
    }

    QStringList shown;

private:
    QTimer timer_;
};

// A host whose TMPDIR is a folder of the test's own, with the library loaded.
class BareHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporary.isValid());
        savedTmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        ASSERT_TRUE(plugin.isLoaded()) << plugin.error().toStdString();
    }
    void TearDown() override { qputenv("TMPDIR", savedTmpdir); }

    QTemporaryDir temporary;
    QByteArray savedTmpdir;
    host::PluginLibrary plugin{QStringLiteral(MENSURIX_LIBRARY)};
    DialogWatch dialogs;
};

TEST_F(BareHost, TheLibraryAnswersTheHandshakeAndLoadsAndUnloadsItsWizard) {
    // What makes this host bare: its program holds none of the functions a viewer exports.
    void* program = dlopen(nullptr, RTLD_NOW);
#define MENSURIX_ASSERT_NOT_EXPORTED(result, name, params, args, fallback)                                   \
    ASSERT_EQ(dlsym(program, #name), nullptr) << #name;
    MENSURIX_VIEWER_FUNCTIONS(MENSURIX_ASSERT_NOT_EXPORTED)
#undef MENSURIX_ASSERT_NOT_EXPORTED

    expectHandshakeAndIdentity(plugin);

    // Without create_button the host holds no button, so there is nothing to press: the load
    // must still give the window its hidden wizard.
    QWidget window;
    plugin.on_plugin_load(kPlugin, 0, &window);
    ASSERT_EQ(wizardsOwnedBy(window).size(), 1);
    EXPECT_FALSE(wizardsOwnedBy(window).first()->isVisible());

    plugin.on_plugin_unload();
    EXPECT_TRUE(wizardsOwnedBy(window).isEmpty());
    plugin.on_plugin_unload();
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BareHost, AViewerThatDoesNotFitIsToldInADialog) {
    const viewer::ApiVersion viewerVersion{4, 50};
    viewer::ApiVersion pluginVersion{0, 0};
    plugin.get_api_verion(&viewerVersion, &pluginVersion);
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("No se carga")});
    EXPECT_EQ(pluginVersion.minor, 37);
}

} // namespace
