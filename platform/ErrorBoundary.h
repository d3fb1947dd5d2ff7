#pragma once

#include <QString>
#include <exception>

namespace platform {

// Shows what went wrong in a message dialog; never throws, even when the dialog cannot be shown.
void reportError(const char* what) noexcept;

// Runs `action` behind a wall no exception passes: exported functions, viewer callbacks and UI
// handlers run their work through it. An exception stops the action, its message is shown, and
// the result is false.
template <typename Action> bool runGuarded(Action&& action) noexcept {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError(nullptr);
    }
    return false;
}

} // namespace platform
