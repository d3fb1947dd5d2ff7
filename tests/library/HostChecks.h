#pragma once

// What a host that loads the built library can check of it. Such a host sees only the entry
// points, so it finds the wizard as a window of its title among its own window's children.

#include "host/pluginlibrary/PluginLibrary.h"

#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

inline QList<QWidget*> wizardsOwnedBy(const QWidget& window) {
    QList<QWidget*> wizards;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isWindow() && child->windowTitle() == QStringLiteral("Mensurix Wizard"))
            wizards.append(child);
    }
    return wizards;
}

// The handshake with a viewer whose version fits, and the identity answers.
inline void expectHandshakeAndIdentity(const host::PluginLibrary& plugin) {
    const viewer::ApiVersion viewerVersion{5, 37};
    viewer::ApiVersion pluginVersion{0, 0};
    plugin.get_api_verion(&viewerVersion, &pluginVersion);
    EXPECT_EQ(pluginVersion.major, 5);
    EXPECT_EQ(pluginVersion.minor, 37);
    EXPECT_EQ(QString::fromUtf16(plugin.get_plugin_name()), QStringLiteral("Mensurix"));
    viewer::PluginInfo info{};
    plugin.get_plugin_info(&info);
    EXPECT_EQ(QString::fromUtf16(info.description), QStringLiteral("Plugin Mensurix"));
    EXPECT_EQ(plugin.on_drop(nullptr), 0);
}
