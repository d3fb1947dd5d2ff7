// The wizard's window as an X server sees it: what a window manager is told and goes by. Runs on
// Qt's xcb platform under Xvfb, with no window manager.

#include "host/testviewer/TestViewer.h"
#include "platform/RecordingMessageService.h"
#include "plugin/FileMensurix.h"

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

TEST(X11Window, TheWizardIsToldAsOwnedByTheViewersWindowAtEveryPress) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    platform::RecordingMessageService messages;
    testviewer::Model& model = testviewer::reset();
    QWidget viewerWindow;
    viewerWindow.resize(1100, 760);
    viewerWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewerWindow));
    on_plugin_load(reinterpret_cast<viewer::PluginHandle>(0xBEEF), 0, &viewerWindow);
    ASSERT_EQ(model.buttons.size(), 1);

    for (int press = 0; press < 2; ++press) {
        model.click(model.buttons[0].id);
        QWidget* wizard = FileMensurix::Mensurix_Wizard_Formulario.data();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard));
        EXPECT_EQ(transientFor(wizard->winId()), viewerWindow.winId()) << press;
        wizard->close();
    }
    on_plugin_unload();
}

} // namespace
