#include "platform/TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString withSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A folder that someone else made, or a link, must not be used: another user could read or
// replace what we write there.
bool isPrivateFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    return (info.st_mode & 0777) == 0700 || chmod(path.c_str(), 0700) == 0;
}

QString makePrivateFolder() {
    const std::string base = QDir::tempPath().toStdString() + "/mensurix-" + std::to_string(getuid());
    if ((mkdir(base.c_str(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(base))
        return QString::fromStdString(base);
    // The usual name is taken by something we cannot trust: use a fresh one instead.
    std::string pattern = base + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr)
        return QString::fromStdString(pattern);
    return QDir::tempPath();
}

} // namespace

QString userTempFolder() {
    const QByteArray fromEnvironment = qgetenv("TMPDIR");
    if (!fromEnvironment.isEmpty())
        return withSeparator(QString::fromLocal8Bit(fromEnvironment));
    static const QString privateFolder = makePrivateFolder();
    return withSeparator(privateFolder);
}

} // namespace platform
