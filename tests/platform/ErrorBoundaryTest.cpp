/*
 * runGuarded returns true when its function returns and false when it throws, showing each
 * exception once: a standard one by its text, anything else as the word Error.
 */
#include "platform/ErrorBoundary.h"

#include "platform/RecordingMessageService.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ErrorBoundary, NoExceptionPassesAndItsMessageIsShown) {
    platform::RecordingMessageService messages;
    EXPECT_TRUE(platform::runGuarded([] {}));
    EXPECT_FALSE(platform::runGuarded([] { throw std::runtime_error("disco lleno"); }));
    EXPECT_FALSE(platform::runGuarded([] { throw 42; }));
    EXPECT_EQ(messages.messagesShown, (QStringList{QStringLiteral("disco lleno"), QStringLiteral("Error")}));
}

} // namespace
