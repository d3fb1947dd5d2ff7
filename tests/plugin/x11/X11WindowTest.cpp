// The wizard's window as an X server sees it: what a window manager is told and goes by. Runs on
// Qt's xcb platform under Xvfb, with no window manager.

#include "host/testviewer/TestViewer.h"
#include "platform/RecordingMessageService.h"
#include "plugin/FileMensurix.h"
#include "tests/support/QtPrinters.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

template <typename Reply> using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// The window that WM_TRANSIENT_FOR of `window` names as its owner; 0 for none.
xcb_window_t transientFor(WId window) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection(), 0, static_cast<xcb_window_t>(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    const ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection(), cookie, nullptr),
                                                  &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// Where the window lies on the screen, as the X server has it.
QRect onRoot(WId window) {
    const auto id = static_cast<xcb_window_t>(window);
    const ReplyOf<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), id), nullptr), &std::free);
    if (!geometry)
        return {};
    const ReplyOf<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            connection(), xcb_translate_coordinates(connection(), id, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return {};
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

// The viewer's window at the stand-in viewer's size, on a screen of 1024 x 768 pixels (xvfb-run's
// -screen), where it does not fit whole either, and the plug-in loaded on it.
class X11Window : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
        viewerWindow.resize(1100, 760);
        viewerWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewerWindow));
        on_plugin_load(reinterpret_cast<viewer::PluginHandle>(0xBEEF), 0, &viewerWindow);
        ASSERT_EQ(model.buttons.size(), 1);
    }
    void TearDown() override { on_plugin_unload(); }

    // Presses the plug-in's button and waits until the wizard is on the screen.
    QWidget* press() {
        model.click(model.buttons[0].id);
        QWidget* wizard = FileMensurix::Mensurix_Wizard_Formulario.data();
        return QTest::qWaitForWindowExposed(wizard) ? wizard : nullptr;
    }

    platform::RecordingMessageService messages;
    testviewer::Model& model = testviewer::reset();
    QWidget viewerWindow;
};

TEST_F(X11Window, TheWizardIsToldAsOwnedByTheViewersWindowAtEveryPress) {
    for (int press = 0; press < 2; ++press) {
        QWidget* wizard = this->press();
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(transientFor(wizard->winId()), viewerWindow.winId()) << press;
        wizard->close();
    }
}

TEST_F(X11Window, TheWizardOpensWholeOnAScreenNarrowerThanItIsMade) {
    QWidget* wizard = press();
    ASSERT_NE(wizard, nullptr);
    const QRect placed = onRoot(wizard->winId());
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(placed)) << ::testing::PrintToString(placed);
    EXPECT_EQ(placed.size(), QSize(1024, 630));
}

} // namespace
