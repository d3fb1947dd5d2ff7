/*
 * Loads a fake plug-in library through PluginHost and checks the order of entry-point calls it
 * records. A second start or stop adds no calls. The fake's counters are read through dlopen with
 * RTLD_NOLOAD, which returns the copy already loaded, or null if there is none. A missing file and
 * a library without the entry points must fail to load with a message naming the cause.
 */
#include "host/viewer/PluginHost.h"

#include "host/viewer/ViewerSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

template <typename Function> Function* fake(const char* name) {
    void* library = dlopen(MENSURIX_FAKE_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

TEST(PluginHost, RunsThePluginThroughHandshakeLoadButtonAndUnload) {
    host::PluginHost plugin(QStringLiteral(MENSURIX_FAKE_PLUGIN));
    ASSERT_TRUE(plugin.isLoaded()) << plugin.error().toStdString();
    const std::size_t buttonsBefore = host::ViewerSession::instance().buttons().size();

    int window = 0; // any address stands for the window here
    const QString identity = plugin.start(reinterpret_cast<viewer::WindowHandle>(&window));
    EXPECT_EQ(identity, QStringLiteral("Fake 5.37 (Fake plug-in)"));
    // A second start returns an empty identity and, as the call log shows, calls nothing.
    EXPECT_EQ(plugin.start(nullptr), QString()); // started once only
    plugin.stop();
    plugin.stop();

    // Each entry point ran once, in handshake order, with unload coming from the first stop only.
    EXPECT_STREQ(fake<const char*()>("fake_calls")(), "version name info load unload ");
    EXPECT_EQ(fake<void*()>("fake_window")(), &window);
    // The fake records the minor version the host offered in the handshake.
    EXPECT_EQ(fake<int()>("fake_offered_minor")(), 37);

    const auto& buttons = host::ViewerSession::instance().buttons();
    ASSERT_EQ(buttons.size(), buttonsBefore + 1);
    EXPECT_EQ(buttons.back().text, QStringLiteral("Fake"));
    // Running the button's handler calls back into the fake's press function.
    buttons.back().handler();
    EXPECT_EQ(fake<int()>("fake_presses")(), 1);
}

TEST(PluginHost, SaysWhyALibraryCannotBeUsed) {
    QTemporaryDir folder;
    host::PluginHost missing(folder.filePath(QStringLiteral("libnothing.so")));
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("libnothing.so")));
    EXPECT_EQ(missing.start(nullptr), QString());

    // A library without the entry points: the C library itself, by its path.
    Dl_info libc{};
    // dladdr on a C library function yields the path of the C library, which has none of the entry
    // points.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&::getpid), &libc), 0);
    host::PluginHost notAPlugin(QFile::decodeName(libc.dli_fname));
    EXPECT_FALSE(notAPlugin.isLoaded());
    EXPECT_TRUE(notAPlugin.error().contains(QStringLiteral("missing entry point get_api_verion")));
}

} // namespace
