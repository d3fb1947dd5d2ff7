#include "host/viewer/OffscreenDesktop.h"

#include <QFile>

namespace host {

namespace {

const QByteArray kScreens = R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                  "logicalDpi": 96}]})";

} // namespace

OffscreenDesktop::OffscreenDesktop() {
    QByteArray platform("offscreen");
    QFile screens(folder_.filePath(QStringLiteral("screens.json")));
    // Without the file the platform's own screen serves, and the wizard opens narrower on it.
    if (folder_.isValid() && screens.open(QIODevice::WriteOnly) &&
        screens.write(kScreens) == kScreens.size() && screens.flush())
        platform += ":configfile=" + QFile::encodeName(screens.fileName());
    qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace host
