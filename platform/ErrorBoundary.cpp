#include "platform/ErrorBoundary.h"

#include "platform/MessageService.h"

namespace platform {

void reportError(const char* what) noexcept {
    try {
        messages().showMessage(what != nullptr ? QString::fromLocal8Bit(what) : QStringLiteral("Error"));
    } catch (...) {
        // Nothing more can be done from here: the caller must go on.
    }
}

} // namespace platform
