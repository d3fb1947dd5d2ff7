#pragma once

#include <QTemporaryDir>

namespace host {

// Puts a program that shows the wizard without a display on Qt's offscreen platform, with one
// screen of a usual desktop's size, 1920 x 1080 pixels, on which the wizard opens at the size it is
// made: the platform's own screen, 800 x 800, is narrower than the wizard can be made. The platform
// reads its screens when the application object is made: keep this until then.
class OffscreenDesktop final {
public:
    OffscreenDesktop();

private:
    QTemporaryDir folder_;
};

} // namespace host
