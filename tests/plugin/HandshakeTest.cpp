/*
 * Checks the plug-in's version handshake and identity answers through its exported entry points. A
 * RecordingMessageService in scope lets each test read the messages shown. The parameterised test
 * expects the plug-in's own 5.37 for every viewer version, and a warning only for one that does
 * not fit.
 */
#include "platform/RecordingMessageService.h"
#include "plugin/FileMensurix.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace {

struct HandshakeCase {
    viewer::ApiVersion viewerVersion;
    bool warns;
};

class Handshake : public ::testing::TestWithParam<HandshakeCase> {};

TEST_P(Handshake, AnswersItsOwnVersionAndWarnsOnlyWhenTheViewerDoesNotFit) {
    platform::RecordingMessageService messages;
    const viewer::ApiVersion viewerVersion = GetParam().viewerVersion;
    // Filled with -1 so the checks below see that the plug-in wrote both fields.
    viewer::ApiVersion pluginVersion{-1, -1};
    get_api_verion(&viewerVersion, &pluginVersion);
    EXPECT_EQ(pluginVersion.major, 5);
    EXPECT_EQ(pluginVersion.minor, 37);
    EXPECT_EQ(messages.messagesShown,
              GetParam().warns ? QStringList{QStringLiteral("No se carga")} : QStringList());
}

// A viewer fits only with major 5 and a minor of 37 or more: 5.40 passes, while 5.36, 4.50 and
// 6.40 each warn.
INSTANTIATE_TEST_SUITE_P(Versions, Handshake,
                         ::testing::Values(HandshakeCase{{5, 37}, false}, HandshakeCase{{5, 40}, false},
                                           HandshakeCase{{5, 36}, true}, HandshakeCase{{5, 0}, true},
                                           HandshakeCase{{4, 50}, true}, HandshakeCase{{6, 40}, true}),
                         [](const ::testing::TestParamInfo<HandshakeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // version 5.37 is named Viewer5_37.
                             return "Viewer" + std::to_string(info.param.viewerVersion.major) + "_" +
                                    std::to_string(info.param.viewerVersion.minor);
                         });

TEST(Identity, NameInformationAndDragAnswers) {
    EXPECT_EQ(QString::fromUtf16(get_plugin_name()), QStringLiteral("Mensurix"));

    viewer::PluginInfo info{};
    get_plugin_info(&info);
    EXPECT_EQ(QString::fromUtf16(info.name), QStringLiteral("Mensurix"));
    EXPECT_EQ(QString::fromUtf16(info.maker), QStringLiteral("Mensurix"));
    EXPECT_TRUE(QString::fromUtf16(info.web).endsWith(QStringLiteral(".invalid")));
    EXPECT_TRUE(QString::fromUtf16(info.email).endsWith(QStringLiteral(".invalid")));
    EXPECT_EQ(QString::fromUtf16(info.description), QStringLiteral("Plugin Mensurix"));

    // The drag handlers answer 0 and leave the data they are handed unchanged, whether or not it
    // is null.
    int data = 7;
    EXPECT_EQ(on_drag_enter(&data), 0);
    EXPECT_EQ(on_drag_over(nullptr), 0);
    EXPECT_EQ(on_drop(&data), 0);
    EXPECT_EQ(data, 7);
}

TEST(Identity, NullRecordsAreLeftAlone) {
    platform::RecordingMessageService messages;
    get_plugin_info(nullptr);
    const viewer::ApiVersion fits{5, 37};
    // A null out-record with a fitting viewer shows nothing, while a null viewer version warns
    // whether or not there is a record for the answer.
    get_api_verion(&fits, nullptr);
    EXPECT_TRUE(messages.messagesShown.isEmpty());

    // Without the viewer's version nothing says that it fits.
    viewer::ApiVersion pluginVersion{-1, -1};
    get_api_verion(nullptr, &pluginVersion);
    EXPECT_EQ(pluginVersion.major, 5);
    EXPECT_EQ(pluginVersion.minor, 37);
    get_api_verion(nullptr, nullptr);
    EXPECT_EQ(messages.messagesShown,
              (QStringList{QStringLiteral("No se carga"), QStringLiteral("No se carga")}));
}

} // namespace
