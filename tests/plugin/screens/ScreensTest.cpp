// Where the wizard opens on a desktop of three screens side by side, their tops level: a large one
// (the primary), a small one and one smaller than the wizard can be made. Qt's offscreen platform
// makes them from screens.json.

#include "host/testviewer/TestViewer.h"
#include "platform/RecordingMessageService.h"
#include "plugin/FileMensurix.h"
#include "tests/support/QtPrinters.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

QRect screenNamed(const char* name) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen->availableGeometry();
    }
    ADD_FAILURE() << "no screen " << name;
    return {};
}

// The viewer's window on one of the screens, the plug-in loaded on it.
class Screens : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::screens().size(), 3); }
    void TearDown() override { on_plugin_unload(); }

    TMensurix_Wizard_Formulario* pressOnScreen(const char* name) {
        window = std::make_unique<QWidget>();
        window->setGeometry(screenNamed(name).adjusted(100, 100, -100, -100));
        window->show();
        on_plugin_load(reinterpret_cast<viewer::PluginHandle>(0xBEEF), 0, window.get());
        return press();
    }

    TMensurix_Wizard_Formulario* press() {
        model.click(model.buttons.back().id);
        return FileMensurix::Mensurix_Wizard_Formulario.data();
    }

    platform::RecordingMessageService messages;
    testviewer::Model& model = testviewer::reset();
    std::unique_ptr<QWidget> window;
};

TEST_F(Screens, TheWizardOpensWholeAndCentredOnTheScreenThatShowsTheViewer) {
    struct Case {
        const char* screen;
        // The client area's size; the frame takes two pixels on each side.
        QSize size;
    };
    const Case cases[] = {
        {"large", {1101, 630}},
        // Narrower, never lower, than it was made: only the screen's width is too small.
        {"small", {1020, 630}},
        // As narrow as it can be made, and still wider than the screen.
        {"tiny", {998, 596}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TMensurix_Wizard_Formulario* wizard = pressOnScreen(c.screen);
        ASSERT_TRUE(wizard->isVisible());
        EXPECT_EQ(wizard->windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
        const QRect screen = screenNamed(c.screen);
        const QRect frame = wizard->frameGeometry();
        EXPECT_EQ(wizard->size(), c.size);
        if (c.size.width() + 4 <= screen.width()) {
            EXPECT_TRUE(screen.contains(frame)) << ::testing::PrintToString(frame);
            EXPECT_LE((frame.center() - screen.center()).manhattanLength(), 1)
                << ::testing::PrintToString(frame);
        } else {
            EXPECT_EQ(frame.topLeft(), screen.topLeft()) << ::testing::PrintToString(frame);
        }
        on_plugin_unload();
    }
}

TEST_F(Screens, ALaterPressLeavesTheWizardWhereTheUserPutItUnlessItLiesOffTheScreens) {
    TMensurix_Wizard_Formulario* wizard = pressOnScreen("large");
    struct Case {
        const char* what;
        QRect movedTo;
        // Where the next press shows it; empty: where it was left.
        QRect expected;
    };
    const Case cases[] = {
        {"on the screen the viewer shows on", {50, 60, 1000, 500}, {}},
        {"across the large and the small screen", {1500, 100, 1000, 500}, {}},
        {"on a screen the viewer does not show on", {1930, 100, 1000, 500}, {}},
        {"with its bottom below the small screen", {1930, 400, 1000, 500}, {1930, 266, 1000, 500}},
        {"off every screen", {-1500, 100, 1000, 500}, {2, 100, 1000, 500}},
        {"wider than the small screen, which holds its centre",
         {1800, 100, 1500, 500},
         {1922, 100, 1020, 500}},
    };
    for (const Case& c : cases) {
        wizard->setGeometry(c.movedTo);
        wizard->close();
        EXPECT_EQ(press(), wizard);
        EXPECT_EQ(wizard->geometry(), c.expected.isNull() ? c.movedTo : c.expected) << c.what;
    }
}

} // namespace
