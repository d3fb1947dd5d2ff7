#include "host/testviewer/TestViewer.h"
#include "platform/RecordingMessageService.h"
#include "plugin/FileMensurix.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0xBEEF);

int callsOf(const testviewer::Model& model, const char* function) {
    int count = 0;
    for (const testviewer::Call& call : model.calls)
        count += call.function == function ? 1 : 0;
    return count;
}

// The viewer's side: a test viewer, its main window, and a temporary folder of the test's own.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        savedTmpdir = qgetenv("TMPDIR");
        ASSERT_TRUE(temporary.isValid());
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    }
    void TearDown() override {
        on_plugin_unload();
        qputenv("TMPDIR", savedTmpdir);
    }

    TMensurix_Wizard_Formulario* wizard() const { return FileMensurix::Mensurix_Wizard_Formulario.data(); }

    platform::RecordingMessageService messages;
    testviewer::Model& model = testviewer::reset();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTemporaryDir temporary;
    QByteArray savedTmpdir;
};

TEST_F(StartUp, LoadCreatesTheButtonAndAHiddenWizardOwnedByTheViewersWindow) {
    on_plugin_load(kPlugin, 0, window.get());

    ASSERT_EQ(model.buttons.size(), 1);
    const testviewer::Button& button = model.buttons[0];
    EXPECT_EQ(button.placement, 0);
    EXPECT_EQ(button.text, QStringLiteral("Mensurix"));
    EXPECT_EQ(button.hint, QStringLiteral("Mensurix"));
    EXPECT_EQ(button.imagePath, temporary.filePath(QStringLiteral("Quorvin.png")));
    EXPECT_EQ(button.image.size(), QSize(48, 48));
    // The button with its image and texts first, then the wizard, whose creation asks for the
    // loaded model files.
    QList<QByteArray> functions;
    for (const testviewer::Call& call : model.calls) {
        EXPECT_EQ(call.plugin, kPlugin) << call.function.constData();
        functions.append(call.function);
    }
    EXPECT_EQ(functions.mid(0, 4), (QList<QByteArray>{"create_button", "set_button_image", "set_button_text",
                                                      "get_loaded_ifc_files_count"}));

    ASSERT_NE(wizard(), nullptr);
    EXPECT_TRUE(wizard()->isWindow());
    EXPECT_EQ(wizard()->parentWidget(), window.get());
    EXPECT_FALSE(wizard()->isVisible());
    EXPECT_EQ(wizard()->PrincipalPageControl->currentIndex(), 0);
    EXPECT_TRUE(messages.messagesShown.isEmpty());

    const viewer::Label& label = FileMensurix::label;
    EXPECT_EQ(label.color.red, 255);
    EXPECT_EQ(label.color.green, 255);
    EXPECT_EQ(label.color.blue, 127);
    EXPECT_EQ(label.style, 1);
    draw();
    ASSERT_EQ(model.labels.size(), 1);
    EXPECT_EQ(model.labels[0].text, QStringLiteral("Mensurix"));
    EXPECT_EQ(model.labels[0].hint, QStringLiteral("Mensurix"));
}

TEST_F(StartUp, AViewerWithoutButtonsStillGetsTheWizard) {
    testviewer::hideFunctions({"create_button", "set_button_text", "set_button_image"});
    on_plugin_load(kPlugin, 0, window.get());
    EXPECT_TRUE(model.buttons.isEmpty());
    EXPECT_NE(wizard(), nullptr);
}

TEST_F(StartUp, WithoutAnIconTheButtonStillGetsItsText) {
    // Nothing beside the test program, and a temporary folder that is not there to write into.
    qputenv("TMPDIR", QFile::encodeName(temporary.filePath(QStringLiteral("missing"))));
    on_plugin_load(kPlugin, 0, window.get());

    ASSERT_EQ(model.buttons.size(), 1);
    EXPECT_EQ(model.buttons[0].text, QStringLiteral("Mensurix"));
    EXPECT_EQ(model.buttons[0].hint, QStringLiteral("Mensurix"));
    EXPECT_TRUE(model.buttons[0].imagePath.isEmpty());
    EXPECT_EQ(callsOf(model, "set_button_image"), 0);
    EXPECT_NE(wizard(), nullptr);
    EXPECT_TRUE(messages.messagesShown.isEmpty());
}

TEST_F(StartUp, ThePressTurnsToPageZeroShowsSiguienteRunsTheCheckAndShowsTheWizard) {
    on_plugin_load(kPlugin, 0, window.get());
    wizard()->PrincipalPageControl->setCurrentIndex(4);
    wizard()->SiguienteButton->hide();
    const int checksBefore = callsOf(model, "get_loaded_ifc_files_count");
    // The check runs on page 0 with "Siguiente" visible, before the wizard is shown.
    QList<bool> duringCheck;
    model.onCall = [&](const testviewer::Call& call) {
        if (call.function == "get_loaded_ifc_files_count")
            duringCheck = {wizard()->parentWidget() == window.get(),
                           wizard()->PrincipalPageControl->currentIndex() == 0,
                           !wizard()->SiguienteButton->isHidden(), wizard()->isVisible()};
    };

    model.click(model.buttons[0].id);
    model.onCall = nullptr;
    EXPECT_EQ(duringCheck, (QList<bool>{true, true, true, false}));

    EXPECT_EQ(wizard()->PrincipalPageControl->currentIndex(), 0);
    EXPECT_FALSE(wizard()->SiguienteButton->isHidden());
    EXPECT_EQ(callsOf(model, "get_loaded_ifc_files_count"), checksBefore + 1);
    EXPECT_TRUE(wizard()->isVisible());
    EXPECT_EQ(wizard()->parentWidget(), window.get());

    // Closing only hides it; the next press shows the same wizard again.
    TMensurix_Wizard_Formulario* shown = wizard();
    wizard()->close();
    EXPECT_FALSE(wizard()->isVisible());
    model.click(model.buttons[0].id);
    EXPECT_EQ(wizard(), shown);
    EXPECT_TRUE(wizard()->isVisible());
}

// The window manager keeps the wizard above the viewer's window when it knows that window as the
// wizard's owner: Qt tells it so for a window of a dialog's kind whose transient parent is the
// owner's. It must hold however the viewer's window and the wizard come to have windows of the
// platform: the viewer's shown before the load, between the load and the press, or only after the
// wizard was shown; and after each later press, which attaches the wizard again.
TEST_F(StartUp, TheWizardsWindowIsOwnedByTheViewersWindowAtEveryPress) {
    enum class ViewerShown { BeforeLoad, BeforePress, AfterPress };
    for (const ViewerShown shown :
         {ViewerShown::BeforeLoad, ViewerShown::BeforePress, ViewerShown::AfterPress}) {
        SCOPED_TRACE(static_cast<int>(shown));
        window = std::make_unique<QWidget>();
        if (shown == ViewerShown::BeforeLoad)
            window->show();
        on_plugin_load(kPlugin, 0, window.get());
        if (shown == ViewerShown::BeforePress)
            window->show();
        for (int press = 0; press < 3; ++press) {
            model.click(model.buttons.back().id);
            if (shown == ViewerShown::AfterPress)
                window->show();
            ASSERT_NE(wizard()->windowHandle(), nullptr);
            EXPECT_EQ(wizard()->windowHandle()->transientParent(), window->windowHandle()) << press;
            EXPECT_EQ(wizard()->windowHandle()->type(), Qt::Dialog) << press;
            EXPECT_TRUE(wizard()->isWindow());
            if (press == 1)
                wizard()->close();
        }
        on_plugin_unload();
    }
}

TEST_F(StartUp, APressWhoseCheckFailsSaysWhyAndStillShowsTheWizard) {
    on_plugin_load(kPlugin, 0, window.get());
    model.onCall = [](const testviewer::Call& call) {
        if (call.function == "get_loaded_ifc_files_count")
            throw std::runtime_error("el visor no responde");
    };
    model.click(model.buttons[0].id);
    model.onCall = nullptr;
    EXPECT_EQ(messages.messagesShown, QStringList{QStringLiteral("el visor no responde")});
    EXPECT_TRUE(wizard()->isVisible());
}

TEST_F(StartUp, UnloadDestroysTheWizardAndASecondUnloadDoesNothing) {
    on_plugin_load(kPlugin, 0, window.get());
    QPointer<TMensurix_Wizard_Formulario> created = wizard();
    on_plugin_unload();
    EXPECT_TRUE(created.isNull());
    EXPECT_EQ(wizard(), nullptr);
    on_plugin_unload();
    EXPECT_EQ(wizard(), nullptr);
}

TEST_F(StartUp, PressesAndUnloadsWithoutAWizardDoNothing) {
    on_plugin_unload();
    button_aplicacion_click();
    on_plugin_load(kPlugin, 0, window.get());
    const viewer::ClickHandler press = model.buttons[0].handler;
    on_plugin_unload();
    press();
    EXPECT_EQ(wizard(), nullptr);
    EXPECT_TRUE(messages.messagesShown.isEmpty());
}

TEST_F(StartUp, ASecondLoadReplacesTheWizardOfTheFirst) {
    on_plugin_load(kPlugin, 0, window.get());
    QPointer<TMensurix_Wizard_Formulario> first = wizard();
    on_plugin_load(kPlugin, 0, window.get());
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(wizard(), nullptr);
}

TEST_F(StartUp, AWizardTakenDownWithTheViewersWindowIsForgotten) {
    on_plugin_load(kPlugin, 0, window.get());
    window.reset();
    EXPECT_EQ(wizard(), nullptr);
    on_plugin_unload();
    button_aplicacion_click();
}

TEST(LibraryFolder, IsTheFolderOfTheFileThatHoldsTheModule) {
    EXPECT_EQ(get_dll_path(FileMensurix::dll), QCoreApplication::applicationDirPath());
}

} // namespace
